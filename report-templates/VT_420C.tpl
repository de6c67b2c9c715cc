# Moments and shear forces of the footing (wave pull-back pattern). 040 heads the
# second column; 030 the sentence that names the governing case.
|                                   常　　時    {040_______}
|   先端の合成荷重 ｐ4              {011___}      {021___}     kN/m$U2$Z
|   付根の合成荷重 ｐ5              {012___}      {022___}     kN/m$U2$Z
|   張出し長 Ｌ                     {013___}                   m
|   曲げモーメント Ｍ               {014____}     {024____}    kN・m
|   せん断力 Ｓ                     {015___}      {025___}     kN
|   Ｍ ／ 1.0                                     {026____}    kN・m
|   Ｓ ／ 1.0                                     {027___}     kN
|
|  {030_____________________________}
@hline 1 3 72
@hline 2 3 72
@hline 9 3 72
@vline 3 1 8
@vline 33 1 8
@vline 47 1 8
@vline 62 1 8
@vline 73 1 8
