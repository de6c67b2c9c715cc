# Heading of the dynamic water pressure (seismic case).
|  【動水圧】
|      Ｐdw ＝ 7/8 × kh × γw × √（Ｈ × ｙ）
|        kh：設計震度    γw：海水の単位体積重量 (kN/m$U3$Z)
|        Ｈ ：水深 (m)    ｙ ：水面から検討位置までの深さ (m)
