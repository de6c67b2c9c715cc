# Moments and shear forces of the footing (normal only pattern, shear at h/2 from the root). 040 heads the
# second column; 030 the sentence that names the governing case.
# Without a second case the check still gives the second-case values 024-027;
# they stand in the column "参考".
|                                   常　　時     （参　考）
|   先端の合成荷重 ｐ4              {011___}                   kN/m$U2$Z
|   付根の合成荷重 ｐ5              {012___}                   kN/m$U2$Z
|   照査位置の合成荷重 ｐ6          {019___}      {029___}     kN/m$U2$Z
|   張出し長 Ｌ                     {013___}                   m
|   照査位置までの距離 Ｌ'          {018___}                   m
|   曲げモーメント Ｍ               {014____}     {024____}    kN・m
|   せん断力 Ｓ                     {015___}      {025___}     kN
|   Ｍ ／ 1.5                                     {026____}    kN・m
|   Ｓ ／ 1.5                                     {027___}     kN
|
|  {030_____________________________}
@hline 1 3 72
@hline 2 3 72
@hline 11 3 72
@vline 3 1 10
@vline 33 1 10
@vline 47 1 10
@vline 62 1 10
@vline 73 1 10
