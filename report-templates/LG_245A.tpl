# ultimate shear check of 1 check position column(s); 95+p = circled number, 99 = case
|    {99_____}
|                                             断面{95}
|    設計せん断力 Vd              (kN)   {00_______}
|    βd                                 {01_______}
|    βp                                 {02_______}
|    βn                                 {03_______}
|    fvcd                     (N/mm$U2$Z)    {04_______}
|    部材係数 γb                        {05_______}
|    設計せん断耐力 Vcd           (kN)   {06_______}
|    構造物係数 γi                      {07_______}
|    γi × Vd / Vcd ≦ 1.0（切り上げ）  {16_______}
|    判定                                {08_______}
@hline 2 5 53
@hline 3 5 53
@hline 13 5 53
