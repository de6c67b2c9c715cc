# 必要埋込長 (limit states, 2007 procedure), first page: the bond strength and the check that
# the LG_732N2 page(s) make. 01 t (weeks), 015 "x" and t, 02 f'c(t), 03 f'ck, 04 fbod (N/mm2),
# 20 γc.
|    吊筋の必要埋込長
|        吊上げ時のコンクリートの材令        t ＝ {01} 週
|        材令 t 週のコンクリート強度
|            f'c(t) ＝ t / ( 1.203 + 0.7・t − 0.000195・t$U2$Z )・f'ck
|                   ＝ {01} / ( 1.203 + 0.7{015} − 0.000195{015}$U2$Z ) × {03} ＝ {02} N/mm$U2$Z
|        設計付着強度
|            fbod ＝ 0.28 × 0.4 × f'c(t)$U2/3$Z / γc
|                 ＝ 0.28 × 0.4 × {02}$U2/3$Z / {20} ＝ {04} N/mm$U2$Z
|
|        必要埋込長          L   ＝ 1000・γi・Pd・γb / ( 2・π・φ・fbod・1.5・α )  (mm)
|        採用埋込長          La ：L 以上の 50 mm の倍数
|        設計引抜き抵抗力    Prd ＝ 2・π・φ・fbod・1.5・α・La / ( 1000・γb )  (kN)
|        照査                γi・Pd / Prd ≦ 1.0
|
