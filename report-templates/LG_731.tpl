# 必要鉄筋径, front-wall pattern, limit states (by a required diameter). LG_731.PZK (box
# 40 x 15, placed at column 5) holds two radical signs: x 550-1430 over lines 5/6 (columns
# 16-32) and x 550-1930 over lines 9/10 (columns 16-42), each over a fraction.
# 07 the symbol of the bar tension (Ｎ or Ｐ), 01 that tension (kN), 02 π (3.14), 03 fvyd
# (N/mm2), 04 γb, 05 d (cm), 06 the adopted diameter φ (mm; "なし" where none fits).
# 090 the verdict beside the adopted diameter ("≧ 47.6 mm OK", "＜ 47.6 mm NG", or "NG" where none fits),
# 092 the reason below it (free text, up to some 83 columns).
@figure 5 1
|    吊筋（丸鋼）の必要径
|        {07}  ：吊筋１本当りの引張力        ＝ {01_____} kN
|        fvyd：吊筋の設計せん断降伏強度      ＝ {03_} N/mm$U2$Z
|        γb  ：部材係数                     ＝ {04}
|        d ＝     2・1000・{07}
|               π・fvyd・100/γb   (cm)
|
|
|          ＝       2 × {01_____} × 1000    ＝ {05__} cm
|               {02} × {03_} × 100 / {04}
|
|    ∴ 採用径（mm）  φ ＝ {06}   {090}
|        {092_______________________________________________________________________________}
@hline 6 16 32
@hline 10 16 42
