# The total volume (m3) under the volume table
|     合    計                                                 {00____}     m$U3$Z
@hline 1 5 73
@hline 2 5 73
@vline 5 1 1
@vline 24 1 1
@vline 61 1 1
@vline 74 1 1
|
