# footing: serviceability shear check at the root
|  (5) せん断力の照査 (使用限界状態)  照査位置 : 付け根
|                                           常  時
|    設計せん断力 Vd (使用)        (kN)  {00_______}
|    βd                                 {01_______}
|    βp                                 {02_______}
|    βn                                 {03_______}
|    fvcd                     (N/mm$U2$Z)    {04_______}
|    部材係数 γb                        {05_______}
|    せん断耐力 Vcd               (kN)   {06_______}
|    0.7 × Vcd                     (kN) {07_______}
|    判定 γi × Vd ≦ 0.7 × Vcd            {09}   
@hline 2 5 53
@hline 3 5 53
@hline 12 5 53
