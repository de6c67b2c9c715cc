# The total formwork area (m2) under the formwork table
|     合    計                                                               {00____}     m$U2$Z
@hline 1 5 87
@hline 2 5 87
@vline 5 1 1
@vline 26 1 1
@vline 75 1 1
@vline 88 1 1
|
