# Total horizontal load at one check position with the dynamic water pressure:
# 001 Ｐ①, 002 ＰE1, 003 Ｐω1, 007 Ｐdw1, 004 earth pressure, 005 residual water
# pressure, 008 dynamic water pressure, 006 total.
|      {001} ＝ {002} ＋ {003} ＋ {007} ＝ {004___} ＋ {005___} ＋ {008__} ＝ {006___}
