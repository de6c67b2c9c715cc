# 単位体積重量 (kN/m3). Layer Ａ's wet and submerged weights (03, 04) stand here only for a fill of
# one layer that weighs its submerged weight below the water; for a fill of more layers, or one
# that weighs its saturated weight, every layer's weights follow on VT_103L pages instead.
|    鉄筋コンクリート              γrc  ＝ {01____}  kN/m$U3$Z
|    無筋コンクリート              γc   ＝ {02____}  kN/m$U3$Z
?|    裏込土（Ａ層）  湿潤          γt   ＝ {03____}  kN/m$U3$Z
?|    裏込土（Ａ層）  水中          γ'   ＝ {04____}  kN/m$U3$Z
|    海水                          γw   ＝ {05____}  kN/m$U3$Z
|    鉄筋コンクリート（水中）      γ'rc ＝ {06____}  kN/m$U3$Z
|    無筋コンクリート（水中）      γ'c  ＝ {07____}  kN/m$U3$Z
