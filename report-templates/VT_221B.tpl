# One row of the moment table (front wall, two counterforts): 001 section, 002 design
# load p, 003 overhang a, 004 counterfort spacing L, 005/006 M and S of the land side,
# 007/008 M and S of the sea side.
|   {001_}  {002___}   {003___}   {004___}   {005____}  {006____}  {007___}   {008___}
@hline 2 3 87
@vline 3 1 1
@vline 11 1 1
@vline 22 1 1
@vline 33 1 1
@vline 44 1 1
@vline 55 1 1
@vline 66 1 1
@vline 77 1 1
@vline 88 1 1
