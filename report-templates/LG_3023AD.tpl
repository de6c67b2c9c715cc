# base slab design loads, second page (normal case, 3 check positions): uplift Pu, earth pressure behind the slab Dv,
# friction with the front wall Df and the factored loads; figure at the left
@figure 1 1
|                             ・揚圧力 Pu            係数 終局 {75} 使用 {76}
|                               ① {70_____}  ② {71_____}  ③ {72_____} kN/m$U2$Z
|                             ・背面土圧による荷重 Dv 係数 終局 {83} 使用 {95}
|                               ① {80_____}  ② {81_____}  ③ {82_____} kN/m$U2$Z
|                             ・前壁との摩擦による荷重 Df 係数 終局 {93} 使用 {94}
|                               ① {90_____}  ② {91_____}  ③ {92_____} kN/m$U2$Z
|                             ・設計荷重(終局)  Pd = γ1・D + γ2・R + γ3・Q
|                                                 + γPu・Pu + γDv・Dv + γDf・Df
|                               荷重係数  γ1 {21}  γ2 {22}  γ3 {23}  (揚圧力 {63})
|                               位置   D         R        (Q)          Pd  (kN/m$U2$Z)
|                               ①  {24____} {25____}  {26______}  {27_____}
|                               ②  {28____} {29____}  {30______}  {31_____}
|                               ③  {32____} {33____}  {34______}  {35_____}
|                             ・設計荷重 (使用)  Ps
|                               荷重係数  γ1 {41}  γ2 {42}  γ3 {43}  (揚圧力 {64})
|                               ① {44_____}  ② {45_____}  ③ {46_____} kN/m$U2$Z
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
# The figure file of this page draws below its declared box (back pressure, friction and the
# ultimate and serviceability design loads one under the other, to about line 32): the page is
# kept that high so that the next page does not run into the drawing.
@lines 33
