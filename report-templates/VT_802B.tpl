# One part of the volume table: 00 the part name (16 bytes), A x B x C (01-03),
# 04 "x 1/K" or "x N" or blanks, 05 "x N" or blanks, 06 the volume (m3).
|     {00____________}   {01__} x {02__} x {03__} {04_} {05}   {06____}
@vline 5 1 1
@vline 24 1 1
@vline 61 1 1
@vline 74 1 1
