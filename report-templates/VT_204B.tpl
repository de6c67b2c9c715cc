# Earth pressure at a check position at or below the last level of the profile: the
# last intensity holds on below it (the pressure is not extrapolated).
# 001 label, 002 pressure at the position, 003 level of the position, 004 last level.
|      {001_} {002___} kN/m$U2$Z
|          検討位置 EL {003___} m ≦ 土圧分布の下端 EL {004___} m のため、下端の値とする。
