# One part of the block: 010 its circled number, 001 the formula of its volume, 002 the volume V (m3), 003 the
# formula of the distance of its centroid from the front end, 004 that distance x (m),
# 005 V・x (m4). Formulas may hold "$U..$Z" superscripts.
|     {010}{001__________________________}  {002___} {003__________}     {004_}   {005___}
@vline 5 1 1
@vline 10 1 1
@vline 42 1 1
@vline 51 1 1
@vline 71 1 1
@vline 80 1 1
@vline 91 1 1
