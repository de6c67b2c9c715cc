# Design loads of the footing, with the uplift of the wave pull-back case:
# the block and its load diagrams (figure of the page command, 40 x 20, at column 1) at the left;
# the values at the right, each block beside its diagram.
# 012 the footing's concrete as it is weighed: 鉄筋コンクリート（水中） below R.W.L,
# 鉄筋コンクリート above it (dry).
# The diagrams reach 42 lines below the figure top, so the page is 43 lines.
|  {001_______}
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|                                     【地盤反力】
|                                       先端 Ｐ1 ＝{002___}    付根 Ｐ2 ＝{003___}
|                                       後端 Ｐ3 ＝{004___}    (kN/m$U2$Z)
|
|
|
|
|
|                                     【フーチングの自重】
|                                       {012___________________} γc ＝{005} kN/m$U3$Z
|                                       先端 ｔ1 ＝{006} m    ｑ1 ＝ γc × ｔ1 ＝{008___}
|                                       付根 ｔ2 ＝{007} m    ｑ2 ＝ γc × ｔ2 ＝{009___}
|                                                                      (kN/m$U2$Z)
|
|
|
|                                     【揚圧力】
|                                       先端 Ｙ1 ＝{031___}    付根 Ｙ2 ＝{032___}
|                                                                      (kN/m$U2$Z)
|
|
|                                     【合成荷重】
|                                       先端 Ｐ4 ＝ Ｐ1 － ｑ1 － Ｙ1 ＝{010___}
|                                       付根 Ｐ5 ＝ Ｐ2 － ｑ2 － Ｙ2 ＝{011___}
|                                                                      (kN/m$U2$Z)
@figure 1 1
# With the uplift of the pull-back case the figure draws one more diagram under the others (the
# combined load moves down to about line 49): the page is kept that high so that the next page
# does not run into the drawing.
@lines 50
