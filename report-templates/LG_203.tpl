# front wall, limit state: heading of the earth pressure at the check positions
|  (1) 照査位置の土圧強度
|      PE = (p下 - p上) / 層厚 × 深さ + p上
|           p上, p下 : 照査位置を含む土層の上端, 下端の土圧強度 (kN/m$U2$Z)
|           層厚 : 土層の厚さ (m)    深さ : 土層上端から照査位置までの深さ (m)
