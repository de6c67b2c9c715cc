# base slab design loads, normal case, 3 check positions, uplift as a pressure, serviceability: D breakdown (keys 02-16),
# factored loads, ground reaction, uplift; figure at the left
# older standard: the negative uplift Pu (65+p), the back earth pressure Dv (80+p) and the friction of
# the front wall Df (90+p) of each position with their ultimate and serviceability factors enter Pd here.
|{001_______}
@figure 8 2
|                                        ・上載荷重  {050_____} kN/m$U2$Z
|                                        ・底版荷重 D (自重 + 裏込土, kN/m$U2$Z)
|                                          {02________________________________________}
|                                          {03________________________________________}
|                                          {04________________________________________}
|                                          {05________________________________________}
|                                          {06________________________________________}
|                                          {07________________________________________}
|                                          {08________________________________________}
|                                          {09________________________________________}
|                                          {10________________________________________}
|                                          {11________________________________________}
|                                          {12________________________________________}
|                                          {13________________________________________}
|                                          {14________________________________________}
|                                          {15________________________________________}
|                                          {16________________________________________}
|                                        ・負の揚圧力 Pu            係数 終局 {75} 使用 {76}
|                                          ① {65____}  ② {66____}  ③ {67____} kN/m$U2$Z
|                                        ・背面土圧による荷重 Dv    係数 終局 {83} 使用 {95}
|                                          ① {80____}  ② {81____}  ③ {82____} kN/m$U2$Z
|                                        ・前壁との摩擦による荷重 Df 係数 終局 {93} 使用 {94}
|                                          ① {90___}  ② {91___}  ③ {92___} kN/m$U2$Z
|                                        ・設計荷重(終局)  Pd = γ1・D + γ2・R + γ3・Q + γ4・U
|                                                          + γPu・Pu + γDv・Dv + γDf・Df
|                                          荷重係数  γ1 {21}  γ2 {22}  γ3 {23}  γ4 {63}
|                                          位置   D         R        (Q)          Pd  (kN/m$U2$Z)
|                                          ①  {24____} {25____}  {26______}  {27_____}
|                                          ②  {28____} {29____}  {30______}  {31_____}
|                                          ③  {32____} {33____}  {34______}  {35_____}
|                                        ・設計荷重 (使用)  Ps  (Pd と同じ式, 使用限界の係数)
|                                          荷重係数  γ1 {41}  γ2 {42}  γ3 {43}  γ4 {64}
|                                          ① {44_____}  ② {45_____}  ③ {46_____} kN/m$U2$Z
|                                        ・地盤反力  q1 = {51___}  q2 = {50___} kN/m$U2$Z
|                                                    三角形分布の作用幅 = {52__} m
|                                          x = {53__} m :  R = {54___} kN/m$U2$Z
|                                          x = {55__} m :  R = {56___} kN/m$U2$Z
|                                        ・揚圧力 U = γw×hw = {60_}×{61__} = {62___} kN/m$U2$Z
|                                        ・上載荷重  Q = {70____} kN/m$U2$Z  (位置①)
# Without the second load page the figure file draws everything under the section (loads,
# reaction, factored loads, then the serviceability design loads), to about line 48: the page is
# kept that high so that the next page does not run into the drawing.
@lines 48
