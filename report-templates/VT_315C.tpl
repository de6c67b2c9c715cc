# Moment and shear of the base slab with two counterforts (beam fixed at both ends).
# The sketch (the figure of the page command, 40 x 18) stands at the left; the
# formulas stand at its right, clear of the drawing (figure columns 4 to 28).
|
|                                 底版は、扶壁位置を固定端とする両端固定ばりとして設計する。
|
|                                 支点部  Ｍ ＝ －ｐ × Ｌ$U2$Z ／ 12
|                                 支間部  Ｍ ＝ ｐ × Ｌ$U2$Z ／ 24
|                                         Ｓ ＝ ±ｐ × Ｌ ／ 2
|                                 ｐ が上向き（正）のとき支間部は上側、支点部は下側が
|                                 引張側となり、下向き（負）のときはその逆となる。
|
|                                 ｐ：設計荷重（合成荷重）(kN/m$U2$Z)
|                                 ａ：張出し長 (m)　　Ｌ：扶壁間隔 (m)
@figure 1 1
