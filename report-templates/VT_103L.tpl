# 単位体積重量 of a backfill weight that VT_103 leaves out, one line a page, written once for each
# weight a calculation of the case uses, layer by layer (layer Ａ's among them): the wet and
# submerged weights of every layer of a fill of more layers; where the fill below the water weighs
# its saturated weight, the wet and saturated weights of every layer in use.
# 001 the layer and state ("裏込土（Ｂ層）  湿潤"), 002 its symbol ("γt", "γ'", "γsat"), 01 the weight.
|    {001_________________________}{002_}＝ {01____}  kN/m$U3$Z
