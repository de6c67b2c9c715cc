# Total horizontal load at one check position: 001 Ｐ①, 002 ＰE1, 003 Ｐω1,
# 004 earth pressure, 005 residual water pressure, 006 total. 007/008: the dynamic
# water pressure at the position, which this case does not add; written only where
# the block has dynamic water (its seismic case adds it), else the remark is left out.
|      {001} ＝ {002} ＋ {003} ＝ {004___} ＋ {005___} ＝ {006___}
?|                 （{007}＝{008__} 考慮しない）
