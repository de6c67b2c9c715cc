# The sums of the parts table: 002 the block volume ΣV (m3), 004 ΣV・x (m4)
|                合    計                   {002___}                              {004___}
@hline 1 5 90
@hline 2 5 90
@vline 5 1 1
@vline 10 1 1
@vline 42 1 1
@vline 51 1 1
@vline 71 1 1
@vline 80 1 1
@vline 91 1 1
|
