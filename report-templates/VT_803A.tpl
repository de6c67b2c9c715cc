# 数量計算 (2) 型枠面積: the heading of the formwork table; one VT_803B (or VT_803D) row per item, VT_803C the total
|  (2) 型枠面積
|
|     部    位                                計  算  式                     面積 (m$U2$Z)
@hline 3 5 87
@hline 4 5 87
@vline 5 3 3
@vline 26 3 3
@vline 75 3 3
@vline 88 3 3
