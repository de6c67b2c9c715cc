# concrete compressive stress of 1 section column(s); 20s+9 = section label (none on the footing page)
|                                        {09_______}
|    曲げモーメント M           (kN・m)  {00_______}
|    中立軸比 k                          {01_______}
|    応力中心距離比 j                    {02_______}
|    部材幅 b                      (cm)  {03_______}
|    有効高 d                      (cm)  {04_______}
|    構造物係数 γi                      {05_______}
|    圧縮応力度 σ'c          (N/mm$U2$Z)    {06_______}
|    制限値 0.4 × f'ck        (N/mm$U2$Z)   {07_______}
|    判定                                {08_______}
@hline 1 5 53
@hline 2 5 53
@hline 11 5 53
