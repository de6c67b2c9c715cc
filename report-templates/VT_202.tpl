# Design loads of the front wall: the case caption and the figure of the block
# with its load diagram (VT_202A.PZK normal case, VT_202B.PZK second case).
# The allowable-stress chapter writes the caption under 001 (line 1), the limit-state chapter
# under 01 (line 2); the drawing begins 1.4 lines below the figure top.
|  {001_______}
|  {01_______}
@figure 7 2
