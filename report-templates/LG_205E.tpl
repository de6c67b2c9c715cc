# dynamic water pressure heading (Westergaard)
|  ・動水圧
|      Pdw = 7/8 × kh × γw × √(H × y)
|           kh : 設計震度   γw : 海水の単位体積重量 (kN/m$U3$Z)
|           H : 水深 (m)    y : 静水面から照査位置までの深さ (m)
