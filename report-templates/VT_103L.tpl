# 単位体積重量 of a backfill weight that VT_103 leaves out, one line a page, written once for each
# weight a calculation of the case uses: the wet and submerged (or saturated) weights of layers Ｂ and
# Ｃ in use, and layer Ａ's saturated weight where the fill below the water weighs that.
# 001 the layer and state ("裏込土（Ｂ層）  湿潤"), 002 its symbol ("γt", "γ'", "γsat"), 01 the weight.
|    {001_________________________}{002_}＝ {01____}  kN/m$U3$Z
