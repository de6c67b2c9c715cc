# member checks: design material values of both cases, with the fixed stress-strain figure LG_230A.PZK;
# 99 the second case's name (地震時 / 引き波時) over its column
|  (1) 材料の設計値
|                                        常  時        {99_____}
|    鉄筋の引張降伏強度の特性値   fyk   {00___}                   N/mm$U2$Z
|    材料係数                     γs     {01_}         {11_}
|    設計引張降伏強度  fyd = fyk / γs  {02___}       {12___}     N/mm$U2$Z
|    コンクリートの設計基準強度  f'ck    {03__}                   N/mm$U2$Z
|    材料係数                     γc     {04_}         {14_}
|    設計圧縮強度    f'cd = f'ck / γc   {05__}        {15__}     N/mm$U2$Z
@hline 2 5 72
@hline 3 5 72
@hline 9 5 72
|
|      応力-ひずみ曲線 (曲げ耐力の算定に用いる)
@figure 5 11
|
|
|
|
|
|
|
|
|
