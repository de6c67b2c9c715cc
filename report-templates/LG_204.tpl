# earth pressure at one check position: linear interpolation within its layer
|      {01___}({03___} - {04___}) / {02__} × {05__} + {06___} = {07___} kN/m$U2$Z
