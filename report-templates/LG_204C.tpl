# earth pressure at a check position above the top of the profile: none.
# 01 label, 02 pressure (0), 03 level of the position, 04 top level
|      {01___}{02___} kN/m$U2$Z
|          検討位置 EL {03___} m ＞ 土圧分布の上端 EL {04___} m のため、土圧は作用しない。
