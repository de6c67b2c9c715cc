# Heading of the comparison of the normal-case load with the wave pull-back load divided by
# its factor 1.0 (front wall).
|  【設計荷重の判定】
|      常時の荷重 Ｐn と、引き波時の荷重 Ｐs を割増し係数 1.0 で除した値とを比較し、
|      大きい方を設計荷重 ｐ とする。                                    （単位：kN/m$U2$Z）
