# Moment and shear of the front wall with two counterforts (beam fixed at both ends).
# The sketch (the figure of the page command, 40 x 18) stands at the left; the
# formulas stand at its right, clear of the drawing (figure columns 4 to 28).
|
|                                 前壁は、扶壁位置を固定端とする両端固定ばりとして設計する。
|
|                                 陸側（支点部）  Ｍ ＝ －ｐ × Ｌ$U2$Z ／ 12
|                                                 Ｓ ＝ －ｐ × Ｌ ／ 2
|                                 海側（支間部）  Ｍ ＝ ｐ × Ｌ$U2$Z ／ 24
|                                                 Ｓ ＝ ｐ × Ｌ ／ 2
|
|                                 ｐ：設計荷重 (kN/m$U2$Z)
|                                 ａ：張出し長 (m)　　Ｌ：扶壁間隔 (m)
|                                 Ｍ：曲げモーメント (kN・m)　Ｓ：せん断力 (kN)
@figure 1 1
