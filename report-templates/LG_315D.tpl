# base slab: moment and shear figure page (two counterforts)
|  (1) 断面力の算定
@figure 1 2
|
|                                   扶壁を支点とする連続ばり
|                                   (張出部は片持ばり)
|                                     a : 張出長   L : 扶壁間長
|
|                                   Vd はせん断耐力の照査に用いる
|
|
|
|
|
|
|
