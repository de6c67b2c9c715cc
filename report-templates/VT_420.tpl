# Moment and shear of the footing, a cantilever fixed at the front wall. The sketch
# (VT_420.PZK, 40 x 15, drawn in figure columns 4 to 36) at the left, the formulas at
# the right. 00 names the point where the shear force is taken ("ｐ5" at the root, "ｐ6"
# at h/2 from it) and 01 the prime of its length L'.
|
|                                        フーチングは、前壁を固定端とする片持ばりとする。
|
|                                        Ｍ ＝ Ｌ$U2$Z ／ 6 ×（2 × ｐ4 ＋ ｐ5）
|                                        Ｓ ＝ Ｌ{01}／ 2 ×（ｐ4 ＋ {00}）
|
|                                        ｐ4：先端の合成荷重    ｐ5：付根の合成荷重
|                                        ｐ6：せん断力照査位置（付根から ｈ／2）の合成荷重
|                                        Ｌ ：張出し長    Ｌ'：先端から照査位置までの距離
|                                        （単位：ｐ kN/m$U2$Z，Ｌ m，Ｍ kN・m，Ｓ kN）
@figure 1 1
