# 必要埋込長, front-wall pattern, allowable stress method. 001-003 the coefficients of the age
# factor (1.203, 0.7, 0.000195), 004 t (weeks), 044 "× t" (so that 0.000195 × t²), 005 σck,
# 006 f'c(t), 007 τoa (N/mm2), 011 φ (cm), 010 the load (kN; absent when there is no length
# to find), 012 L, 013 La (cm), 14 the symbol of the load (Ｎ' or Ｔ with the hanging-bar option).
|    吊筋の必要埋込長
|        吊上げ時のコンクリートの材令        t ＝ {004} 週
|        コンクリートの設計基準強度          σck ＝ {005} N/mm$U2$Z
|        材令 t 週のコンクリート強度
|            f'c(t) ＝ t / ( 1.203 + 0.7・t − 0.000195・t$U2$Z )・σck
|                   ＝ {004} / ( {001} + {002} × {004} − {003___} {044}$U2$Z ) × {005}
|                   ＝ {006} N/mm$U2$Z
|        許容付着応力度
|            τoa ＝ f'c(t) / 30 ＝ {006} / 30 ＝ {007} N/mm$U2$Z
|
|        必要埋込長
|            L ＝ 1000・{14} / ( 2・π・φ・τoa・100・1.5・1.5 )
|              ＝ 1000 × {010____} / ( 2 × 3.14 × {011} × {007} × 100 × 1.5 × 1.5 )
|              ＝ {012__} cm                 ∴ 採用埋込長  La ＝ {013} cm
|            {14}：埋込長の検討に用いる吊筋１本当りの荷重 (kN)    φ ：吊筋の径 (cm)
|
