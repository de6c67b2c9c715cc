# Earth pressure at one check position, interpolated inside its layer:
# 001 label, 002 layer thickness, 003 pressure at the bottom, 004 at the top,
# 005 depth below the layer top, 006 pressure at the top, 007 pressure at the position.
|      {001_} （{003___} － {004___}）／ {002___} × {005___} ＋ {006___} ＝ {007___} kN/m$U2$Z
