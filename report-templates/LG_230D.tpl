# explanation of the serviceability shear check
|  ・せん断力の照査 (使用限界状態)
|      永久荷重による設計せん断力 Vd が 0.7 × Vcd 以下であることを照査する.
|      照査 : γi × Vd ≦ 0.7 × Vcd     (Vcd : 使用限界状態の部材係数 γb による)
