# One row of the moment table (front wall, one counterfort): 001 section, 002 design
# load p, 003 cantilever length B/2, 004 M, 005 S.
|     {001_}     {002___}        {003___}        {004____}       {005___}
@hline 2 5 76
@vline 5 1 1
@vline 13 1 1
@vline 29 1 1
@vline 45 1 1
@vline 61 1 1
@vline 77 1 1
