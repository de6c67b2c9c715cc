# footing design loads, normal case, uplift considered; the figure (section, loads, reaction, uplift, design loads) at the left
# 15 the self-weight's formula, naming the concrete as it is weighed: 水中単位体積重量 below R.W.L,
# 単位体積重量 above it (dry)
# 50/51 (52/53) the design load at h/2 from the root as its formula and its value with
# its unit ("= -12.345 kN/m$U2$Z"), written only where the shear is checked there.
|{01________}
@figure 1 2
|                             ・自重  D = {15}
|                               D1 = -{10_} × {11} = {13____} kN/m$U2$Z  (先端)
|                               D2 = -{10_} × {12_} = {14____} kN/m$U2$Z  (付け根)
|                             ・地盤反力  q1 = {41___}  q2 = {40___} kN/m$U2$Z
|                                         三角形分布の作用幅 = {42_} m   フーチング長 L = {43_} m
|                               R1 = {22____}   R2 = {44___} kN/m$U2$Z
|                             ・設計荷重(終局)  Pd = γ1・D + γ2・R + γ3・U
|                             Pd1 = {20}×({13____}) + {21}×{22____} + {75}×{70____} = {23____}
|                             Pd2 = {20}×({14____}) + {21}×{24____} + {75}×{71____} = {25____}
|                               {50________________________________________}
|                                   {51________}
|                             ・設計荷重(使用)  Ps = γ1・D + γ2・R + γ3・U
|                               γ1 = {26}  γ2 = {27}  γ3 = {76}
|                               Ps1 = {28____}   Ps2 = {29____} kN/m$U2$Z
|                               {52________________________________________}
|                                   {53________}
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
