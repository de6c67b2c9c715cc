# design load at a check position: factored earth and residual water pressure;
# 07/08 (dynamic water factor and pressure) are shown for reference only
|    {01}= {02} × {04___} + {03} × {05___} = {06___} kN/m$U2$Z  (参考 γfD {07} Pdw {08___} kN/m$U2$Z)
