# heading of the ultimate shear check
|  ・せん断力に対する照査 (終局限界状態)
|      Vcd = βd × βp × βn × fvcd × bw × d / γb        照査 : γi × Vd / Vcd ≦ 1.0
