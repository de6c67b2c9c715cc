# design load at a check position: factored earth and residual water pressure; in the pull-back
# pass (引き波時) the pull-back pressure 09 is added whole, as the optional term "(+ 09)", and
# 05 is the residual water that enters it; 07/08 (dynamic water factor and pressure, written on
# the other ultimate pages) are shown for reference only
|  {01}= {02} × {04___} + {03} × {05___} (+{09___}) = {06___} kN/m$U2$Z (参考 γfD {07} Pdw{08___})
