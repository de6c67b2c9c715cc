# 数量計算 (1) コンクリート体積: the heading of the volume table; one VT_802B row per part, VT_802C the total
|  (1) コンクリート体積
|
|     部    材                      計  算  式                 体積 (m$U3$Z)
@hline 3 5 73
@hline 4 5 73
@vline 5 3 3
@vline 24 3 3
@vline 61 3 3
@vline 74 3 3
