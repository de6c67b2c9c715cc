# Heading of the comparison of the normal-case load with the seismic load divided by
# its factor 1.5 (front wall).
|  【設計荷重の判定】
|      常時の荷重 Ｐn と、地震時の荷重 Ｐs を割増し係数 1.5 で除した値とを比較し、
|      大きい方を設計荷重 ｐ とする。                                    （単位：kN/m$U2$Z）
