# The heading of the table of parts: one VT_711 (VT_712) row per part, VT_715 the sums.
|     No.         体積の計算式             体積 V   重心までの距離 x    距離 x    V・x
|                                           (m$U3$Z)        の計算式          (m)     (m$U4$Z)
@hline 1 5 90
@hline 3 5 90
@vline 5 1 2
@vline 10 1 2
@vline 42 1 2
@vline 51 1 2
@vline 71 1 2
@vline 80 1 2
@vline 91 1 2
