# 潮位: the tide levels (m). The fourth level has no box of its own: its row (04) stands only where
# a data file holds a level for it.
|    朔望平均満潮面  H.W.L     ＝ {01____}  m
|    朔望平均干潮面  L.W.L     ＝ {02____}  m
|    残留水位        R.W.L     ＝ {03____}  m
?|    その他の潮位              ＝ {04____}  m
