# Comparison at one section (front wall): 001 section, 002 normal-case load Pn, 003 the sign,
# 004 second-case load Ps, 005 Ps divided by 1.0.
|      {001_}   Ｐn ＝{002___}   {003} Ｐs／1.0 ＝{004___} ／ 1.0 ＝{005___}
