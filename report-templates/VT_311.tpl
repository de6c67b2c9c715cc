# Comparison at one section (base slab): 001 section, 003 the sign between the magnitudes,
# 006 |Pn|, 007 |Ps|, 008 |Ps| divided by 1.5 (the chapter also writes the signed
# values: 002 Pn, 004 Ps, 005 Ps divided by 1.5). The net loads are compared by magnitude.
|      {001_}   ｜Ｐn｜＝{006___}   {003} ｜Ｐs｜／1.5 ＝{007___} ／ 1.5 ＝{008___}
|                 （Ｐn ＝{002___}、Ｐs ＝{004___}、Ｐs／1.5 ＝{005___}）
