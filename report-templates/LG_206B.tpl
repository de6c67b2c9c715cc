# design load at a check position in the pull-back pass (引き波時): factored earth and residual
# water pressure and the pull-back pressure 09, added whole; 05 is the residual water that
# enters it (0 where it is not added to the pull-back)
|  {01}= {02} × {04___} + {03} × {05___} + {09___} = {06___} kN/m$U2$Z
