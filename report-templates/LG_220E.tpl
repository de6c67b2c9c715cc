# front wall: moment and shear figure page (two counterforts, simple beam)
|  (1) 断面力の算定
@figure 1 2
|
|                                   扶壁間を単純ばりとし,
|                                   張出部を片持ばりとして計算
|                                     a : 張出長   L : 扶壁間長
|
|
|
|
|
|
|
|
|
