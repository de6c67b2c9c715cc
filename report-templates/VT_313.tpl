# Heading of the comparison of the normal-case load with the wave pull-back load divided by
# its factor 1.0 (base slab, net loads compared by magnitude).
|  【設計荷重の判定】
|      常時の合成荷重 Ｐn と、引き波時の合成荷重 Ｐs を割増し係数 1.0 で除した値とを比較し、
|      絶対値の大きい方を設計荷重 ｐ とする。                            （単位：kN/m$U2$Z）
