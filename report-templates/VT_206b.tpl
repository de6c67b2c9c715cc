# Total horizontal load at one check position, wave pull-back case: 001 Ｐ①,
# 002 ＰE1, 003 Ｐω1, 004 earth pressure, 005 pull-back pressure, 006 total.
|      {001} ＝ {002} ＋ {003} ＝ {004___} ＋ {005___} ＝ {006___}
