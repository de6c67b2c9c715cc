# earth pressure at a check position at or below the last level of the profile: the last
# intensity holds on (no extrapolation). 01 label, 02 pressure, 03 level of the position, 04 last level
|      {01___}{02___} kN/m$U2$Z
|          検討位置 EL {03___} m ≦ 土圧分布の下端 EL {04___} m のため、下端の値とする。
