# One formwork item: 00 the item name, 01 the formula text (46 columns), 02 the area (m2).
# Item ﾌｰﾁﾝｸﾞﾊﾝﾁ(前面) names its radical-sign figure (VT_803B5.PZK) on the page command:
# the sign stands at x 1350-1450 of the figure, over the "2" that opens the formula
# (" 2 x ..."), which is column 29 here. The other rows name no figure.
|     {00______________}    {01__________________________________________}   {02_____}
@vline 5 1 1
@vline 26 1 1
@vline 75 1 1
@vline 88 1 1
@figure 1 1
