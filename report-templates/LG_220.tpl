# front wall: moment and shear figure page (one counterfort)
|  (1) 断面力の算定
@figure 1 2
|
|                                   扶壁を固定端とする片持ばり
|                                     L = B / 2  (B : 全幅)
|                                     Md = P × L$U2$Z / 2
|                                     Vd = P × L
|
|
|
|
|
|
|
|
