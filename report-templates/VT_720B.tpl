# 重心位置 and the sling angles with four or six hanging bars (two on the counterforts).
# VT_720.PZK (box 40 x 15) holds the cross-section and the plan with the lifting geometry
# (drawn down to about line 44, left of column 43) and the radical signs of the θ3 and θ4
# formulas: top bars at x 2900-3775, y 2280 and 3080 (columns 59-75). The figure stands 0.2 line
# high (@figure 1 0.8) so that the first bar runs along the top of line 19 instead of through
# the tops of its digits; the second then runs half a line above line 26.
# 001 ΣV・x, 002 ΣV, 003 xG; 012 a1, 013 h1, 014 θ1; 015 a2, 016 h2, 017 θ2;
# 004 a1, 005 c1, 006 h1, 007 θ3; 008 a2, 009 c2, 010 h2, 011 θ4. Lengths m, angles degrees.
@figure 1 0.8
|
|                                            重心位置
|                                            xG ＝ ΣV・x / ΣV
|                                               ＝ {001____} / {002__}
|                                               ＝ {003_} m
|
|                                            吊りワイヤーの傾斜角
|                                            前壁側吊筋へ（断面内）
|                                            θ1 ＝ tan$U-1$Z( a1 / h1 )
|                                               ＝ tan$U-1$Z( {012_} / {013_} ) ＝ {014_}°
|
|                                            扶壁側吊筋へ（断面内）
|                                            θ2 ＝ tan$U-1$Z( a2 / h2 )
|                                               ＝ tan$U-1$Z( {015_} / {016_} ) ＝ {017_}°
|
|                                            前壁側吊筋へ（斜め方向）
|                                            θ3 ＝ tan$U-1$Z( √(a1$U2$Z + c1$U2$Z) / h1 )
|                                               c1 ：前壁側吊筋の間隔の1/2
|                                               ＝tan$U-1$Z(   {004_}$U2$Z + {005_}$U2$Z/ {006_} )
|                                               ＝ {007_}°
|
|                                            扶壁側吊筋へ（斜め方向）
|                                            θ4 ＝ tan$U-1$Z( √(a2$U2$Z + c2$U2$Z) / h2 )
|                                               c2 ：扶壁の間隔の1/2
|
|                                               ＝tan$U-1$Z(   {008_}$U2$Z + {009_}$U2$Z/ {010_} )
|                                               ＝ {011_}°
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
