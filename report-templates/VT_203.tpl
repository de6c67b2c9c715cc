# Heading of the earth pressure at the check positions of the front wall.
|  【土圧強度】
|      検討位置を含む土層の上端と下端の土圧強度から、直線補間により求める。
|      ＰE ＝ （下端の土圧強度 － 上端の土圧強度）／ 層厚 × 上端からの深さ ＋ 上端の土圧強度
|                                                                        （単位：m, kN/m$U2$Z）
