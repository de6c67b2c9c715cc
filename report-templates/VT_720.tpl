# 重心位置 and the sling angles with three hanging bars (one on the counterfort).
# VT_720.pzk (box 40 x 15) holds the cross-section and the plan with the lifting geometry
# (drawn down to about line 44, left of column 43) and the radical sign of the θ3 formula:
# its top bar runs at x 2800-3675, y 2380 (columns 57-73 of line 20), over c1² + a1².
# 001 ΣV・x, 002 ΣV, 003 xG; 004 a1, 005 v1 (the height of the lifting point above the
# front-wall bars), 006 θ1; 007 a2, 008 v2, 009 θ2; 010 c1, 014 h, 013 θ3. Lengths m, angles degrees.
# The θ3 value lines stand one column left of the others so that the radical's hook clears
# the bracket of tan-1(.
# θ3 divides by the sling's height h (014): from the hook down to the front-wall bars, as v1
# (the input h1 above an upright front wall).
@figure 1 1
|
|                                            重心位置
|                                            xG ＝ ΣV・x / ΣV
|                                               ＝ {001____} / {002__}
|                                               ＝ {003_} m
|
|                                            吊りワイヤーの傾斜角
|                                            前壁側吊筋へ（断面内）
|                                            θ1 ＝ tan$U-1$Z( a1 / v1 )
|                                               ＝ tan$U-1$Z( {004_} / {005_} ) ＝ {006__}°
|
|                                            扶壁側吊筋へ（断面内）
|                                            θ2 ＝ tan$U-1$Z( a2 / v2 )
|                                               ＝ tan$U-1$Z( {007_} / {008_} ) ＝ {009_}°
|
|                                            前壁側吊筋へ（斜め方向）
|                                            θ3 ＝ tan$U-1$Z( √(c1$U2$Z + a1$U2$Z) / h )
|                                               c1 ：前壁側吊筋の間隔の1/2
|                                               h  ：吊点から前壁側吊筋までの高さ
|                                              ＝tan$U-1$Z(  {010_}$U2$Z + {004_}$U2$Z/ {014_} )
|                                              ＝ {013_}°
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
