# Load square to the inclined wall at one check position: 001 Ｐ①, 002 total
# before the inclination, 003 inclination (degrees), 004 load square to the wall.
|      {001}：Ｐ' ＝ {002___} × cos {003_}° ＝ {004___} kN/m$U2$Z
