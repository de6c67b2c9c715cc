# Heading of the comparison of the normal-case load with the seismic load divided by
# its factor 1.5 (base slab, net loads compared by magnitude).
|  【設計荷重の判定】
|      常時の合成荷重 Ｐn と、地震時の合成荷重 Ｐs を割増し係数 1.5 で除した値とを比較し、
|      絶対値の大きい方を設計荷重 ｐ とする。                            （単位：kN/m$U2$Z）
