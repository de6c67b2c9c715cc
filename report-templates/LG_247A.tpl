# serviceability shear check of 1 check position column(s); 95+p = circled number
|    せん断力の照査 (使用限界状態)
|                                             断面{95}
|    設計せん断力 Vd (使用)        (kN)  {00_______}
|    βd                                 {01_______}
|    βp                                 {02_______}
|    βn                                 {03_______}
|    fvcd                     (N/mm$U2$Z)    {04_______}
|    部材係数 γb                        {05_______}
|    せん断耐力 Vcd               (kN)   {06_______}
|    0.7 × Vcd                     (kN) {07_______}
|    判定 γi × Vd ≦ 0.7 × Vcd        {09_______}
@hline 2 5 53
@hline 3 5 53
@hline 12 5 53
