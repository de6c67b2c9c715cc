# Moment and shear of the base slab with one counterfort (cantilever).
# The sketch (the figure of the page command, 40 x 18) stands at the left; the
# formulas stand at its right, clear of the drawing (figure columns 4 to 28).
|
|                                 底版は、扶壁を固定端とする片持ばりとして設計する。
|
|                                 Ｍ ＝ ｐ × Ｌ$U2$Z ／ 2
|                                 Ｓ ＝ ｐ × Ｌ
|
|                                 ｐ：設計荷重（合成荷重）(kN/m$U2$Z)
|                                 Ｌ：張出し長 ＝ Ｂ／2 (m)　　Ｂ：ブロック幅
|                                 Ｍ：曲げモーメント (kN・m)　Ｓ：せん断力 (kN)
@figure 1 1
