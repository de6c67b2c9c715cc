# Dynamic water pressure at one check position. The figure VT_206E.PZK holds only
# the radical sign: its bar runs from figure x 1900 to 2750 (columns 39 to 55 with the
# figure at column 1) over line 2, where the radicand H x y stands.
|
|   {001} ＝ 7/8 × {002} × {003} ×  {004_} × {005_}  ＝ {006__} kN/m$U2$Z
@figure 1 1
