# Design loads of the base slab, two check sections, with uplift: the block and its load
# diagrams (figure of the page command, 40 x 20, at column 8) at the left; the values at
# the right. The diagrams reach 42 lines below the figure top, so the page is 43 lines.
# 012 the slab's concrete as it is weighed: 鉄筋コンクリート（水中） below R.W.L,
# 鉄筋コンクリート above it (dry).
# 60-71: the lines of the formula of q, as many as the backfill layers need.
|  {001_______}
|
|           {050_____} kN/m$U2$Z                【地盤反力】
|                                             前端 Ｐ1 ＝{002___}     断面① Ｐ2 ＝{003___}
|                                             中間  Ｐ3 ＝{004___}     断面② Ｐ4 ＝{005___}
|
|                                           【底版上の荷重】
|                                             上載荷重                 Ｗ  ＝{006__} kN/m$U2$Z
|                                             裏込土 湿潤 γt ＝{007} 水中 γ' ＝{008} kN/m$U3$Z
|                                             {012___________________} γc ＝{010} kN/m$U3$Z
|                                             底版厚                   Ｔt ＝{011} m
|                                             底版上面から残留水位まで ｈw ＝{009_} m
|                                             地表面から残留水位までの高さ（m）
|                                               断面① {020_}   中間  {022_}   断面② {024_}
|
|                                           【鉛直荷重 ｑ】（土の重量＝層厚×単位体積重量）
|                                             {60____________________________________}
|                                             {61____________________________________}
|                                             {62____________________________________}
|                                             {63____________________________________}
|                                             {64____________________________________}
|                                             {65____________________________________}
|                                             {66____________________________________}
|                                             {67____________________________________}
|                                             {68____________________________________}
|                                             {69____________________________________}
|                                             {70____________________________________}
|                                             {71____________________________________}
|
|                                           【合成荷重】Ｐ＝地盤反力－｜ｑ｜－揚圧力 (kN/m$U2$Z)
|                                             断面     地盤反力     ｜ｑ｜     揚圧力   合成荷重
|                                             断面①  {003___}   {021___}   {031___}   {026___}
|                                             断面②  {005___}   {025___}   {033___}   {028___}
|                                             中間    {004___}   {023___}   {032___}   {027___}
|                                             ※ 中間：断面①と②の間の位置（ｑ は断面②の値）
|
|
|
|
|
|
|
|
@hline 31 45 95
@hline 32 45 95
@hline 35 45 95
@figure 8 1
# With the uplift of the pull-back case the figure draws one more diagram under the others, to
# about line 49: the page is kept that high so that the next page does not run into the drawing.
@lines 50
