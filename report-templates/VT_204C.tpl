# Earth pressure at a check position above the top of the profile: none.
# 001 label, 002 pressure at the position (0), 003 level of the position, 004 top level.
|      {001_} {002___} kN/m$U2$Z
|          検討位置 EL {003___} m ＞ 土圧分布の上端 EL {004___} m のため、土圧は作用しない。
