# 必要鉄筋径, counterfort pattern, allowable stress method. VT_731A.PZK (box 46 x 35, placed
# at column 3) holds radical signs and brackets: the symbols over lines 4/5 (radicands in
# columns 21-31 and 37-47), the front-wall bars over lines 16/17 and the counterfort bars
# over lines 26/27 (radicands in columns 22-43 and 50-71, brackets at columns 19 and 73).
# 001 Tw, 007 Tc (kN), 002 τa, 003 σsa (N/mm2), 004/005 d of the front-wall bars by τa and
# by σsa, 008/009 those of the counterfort bars (cm), 006 φ1, 010 φ2 adopted (mm; "なし" where none fits).
# 090/091 the verdict beside φ1/φ2 ("≧ 47.6 mm OK", "＜ 47.6 mm NG", or "NG" where none fits),
# 092/093 the reason below it (free text, up to some 83 columns).
@figure 3 1
|    吊筋（丸鋼）の必要径：せん断と引張りのそれぞれについて求め、大きい方をとる
|
|
|    d ＝ max           2・T            2・T
|                     1.5πτa   ，   1.5πσsa    (cm)
|
|        T  ：吊筋１本当りの引張力 (kN)
|        τa ：吊筋の許容せん断応力度        ＝ {002} N/mm$U2$Z
|        σsa：吊筋の許容引張応力度          ＝ {003} N/mm$U2$Z
|
|
|    (1) 前壁側吊筋      Tw ＝ {001____} kN
|
|
|
|    d1 ＝ max           2×{001____}×1000          2×{001____}×1000
|                     1.5×3.14×{002}×100   ，  1.5×3.14×{003}×100
|
|         ＝ max( {004_} , {005_} ) cm       ∴ 採用径（mm）  φ1 ＝ {006}   {090}
|        {092_______________________________________________________________________________}
|
|    (2) 扶壁側吊筋      Tc ＝ {007____} kN
|
|
|
|    d2 ＝ max           2×{007____}×1000          2×{007____}×1000
|                     1.5×3.14×{002}×100   ，  1.5×3.14×{003}×100
|
|         ＝ max( {008_} , {009_} ) cm       ∴ 採用径（mm）  φ2 ＝ {010}   {091}
|        {093_______________________________________________________________________________}
@hline 5 21 31
@hline 5 37 47
@hline 17 22 43
@hline 17 50 71
@hline 27 22 43
@hline 27 50 71
