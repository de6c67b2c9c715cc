# one counterfort: column heading of the section-force table
|    照査位置    荷重強度 P   スパン L    曲げモーメント  せん断力
|                            = B / 2      Md = P・L$U2$Z/2   Vd = P・L
|                 (kN/m$U2$Z)       (m)          (kN・m)         (kN)
@hline 1 5 76
@hline 4 5 76
