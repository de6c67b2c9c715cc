# 必要鉄筋径, counterfort pattern, limit states (by required diameters). LG_731A.PZK (box
# 46 x 35, placed at column 3) holds radical signs and brackets: the symbols over lines 4/5
# (radicands in columns 21-33 and 39-53), the front-wall bars over lines 16/17 and the
# counterfort bars over lines 26/27 (radicands in columns 22-45 and 52-75), and the small
# sign of fvyd = fyd / √3 over the "3" in column 61 of line 11.
# 01 Tw, 07 Tc (kN), 02 fyd, 03 fvyd (N/mm2), 04/05 d of the front-wall bars by fyd and by
# fvyd, 08/09 those of the counterfort bars (cm), 11 γb, 006 φ1, 010 φ2 adopted (mm; "なし" where none fits).
# 090/091 the verdict beside φ1/φ2 ("≧ 47.6 mm OK", "＜ 47.6 mm NG", or "NG" where none fits),
# 092/093 the reason below it (free text, up to some 83 columns).
@figure 3 1
|    吊筋（丸鋼）の必要径：引張りとせん断のそれぞれについて求め、大きい方をとる
|
|
|    d ＝ max          2・γb・T          2・γb・T
|                       π・fyd    ，     π・fvyd       (cm)
|
|        T   ：吊筋１本当りの引張力 (kN)
|        fyd ：吊筋の設計引張降伏強度        ＝ {02_} N/mm$U2$Z
|        γb  ：部材係数                     ＝ {11}
|
|        fvyd：吊筋の設計せん断降伏強度      fvyd ＝ fyd /   3 ＝ {03_} N/mm$U2$Z
|    (1) 前壁側吊筋      Tw ＝ {01_____} kN
|
|
|
|    d1 ＝ max        2×{11}×{01_____}×1000       2×{11}×{01_____}×1000
|                         3.14×{02_}×100      ，      3.14×{03_}×100
|
|         ＝ max( {04__} , {05__} ) cm       ∴ 採用径（mm）  φ1 ＝ {006}   {090}
|        {092_______________________________________________________________________________}
|
|    (2) 扶壁側吊筋      Tc ＝ {07_____} kN
|
|
|
|    d2 ＝ max        2×{11}×{07_____}×1000       2×{11}×{07_____}×1000
|                         3.14×{02_}×100      ，      3.14×{03_}×100
|
|         ＝ max( {08__} , {09__} ) cm       ∴ 採用径（mm）  φ2 ＝ {010}   {091}
|        {093_______________________________________________________________________________}
@hline 5 21 33
@hline 5 39 53
@hline 17 22 45
@hline 17 52 76
@hline 27 22 45
@hline 27 52 76
