# The resultant of the dynamic water pressure down to a check section, under its row Ｐdw of
# the load table: 001 kh, 002 γw (kN/m3), 003 the water depth H (m), 004 the depth y of the
# section below the check water level (m), 005 Pdw (kN/m), the 002 of the row above.
|           Ｐdw ＝ 7/12・kh・γw・√H・y$U1.5$Z
|               ＝ 7/12 × {001_} × {002_} × √{003__} × {004__}$U1.5$Z ＝ {005___} kN/m
