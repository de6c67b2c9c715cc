# Total horizontal load at one check position, wave pull-back case with residual
# water: 001 Ｐ①, 002 earth pressure, 003 residual water pressure, 004 pull-back
# pressure, 005 total.
|      {001} ＝ ＰE ＋ Ｐω ＋ Ｐｈ ＝ {002___} ＋ {003___} ＋ {004___} ＝ {005___}
