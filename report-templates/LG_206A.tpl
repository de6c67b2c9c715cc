# design load at a check position: factored earth and residual water pressure (the cases
# without dynamic water pressure and without the pull-back pressure: the terms that do not
# apply are left out)
|  {01}= {02} × {04___} + {03} × {05___} = {06___} kN/m$U2$Z
