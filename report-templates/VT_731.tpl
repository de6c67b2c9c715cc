# 必要鉄筋径, front-wall pattern, allowable stress method. VT_731.PZK (box 40 x 15, placed
# at column 5) holds two radical signs: x 550-1650 over lines 5/6 (columns 16-37) and
# x 550-1950 over lines 9/10 (columns 16-43), each over a fraction.
# 07 the symbol of the bar tension (Ｎ, or Ｐ with the hanging-bar option), 001 that tension
# (kN), 002 τa (N/mm2), 003 π (3.14), 005 d (cm), 006 the adopted diameter φ (mm; "なし" where none fits).
# 090 the verdict beside the adopted diameter ("≧ 47.6 mm OK", "＜ 47.6 mm NG", or "NG" where none fits),
# 092 the reason below it (free text, up to some 83 columns).
@figure 5 1
|    吊筋（丸鋼）の必要径
|        {07}：吊筋１本当りの引張力      ＝ {001____} kN
|        τa ：吊筋の許容せん断応力度    ＝ {002} N/mm$U2$Z
|
|        d ＝       2・1000・{07}
|                 τa・100・π・1.5     (cm)
|
|
|          ＝       2 × {001____} × 1000     ＝ {005_} cm
|               {002} × 100 × {003} × 1.5
|
|    ∴ 採用径（mm）  φ ＝ {006}   {090}
|        {092_______________________________________________________________________________}
@hline 6 16 37
@hline 10 16 43
