# The resultant of the dynamic water pressure down to a check section, under its row Ｐdw of
# the load table: 01 kh, 02 γw (kN/m3), 03 the water depth H (m), 04 the depth y of the
# section below the check water level (m), 05 Pdw (kN/m), the first factor of the row above.
|           Ｐdw ＝ 7/12・kh・γw・√H・y$U1.5$Z
|               ＝ 7/12 × {01_} × {02__} × √{03___} × {04___}$U1.5$Z ＝ {05____} kN/m
