# One formwork item: 00 the item name, 01 the formula text (46 columns), 02 the area (m2).
# The rows share this template and most name no figure, so it places none: a nameless
# @figure would print the missing-figure fault on every such row. The one row that names a
# figure, ﾌｰﾁﾝｸﾞﾊﾝﾁ(前面) with VT_803B5.PZK (the radical sign over the "2" that opens its
# formula " 2 x ..."), gets that figure below the row, centred, as the layout does with a
# page figure that the template does not place; the format has no way to place a figure
# only on the rows that name one.
|     {00______________}    {01__________________________________________}   {02_____}
@vline 5 1 1
@vline 26 1 1
@vline 75 1 1
@vline 88 1 1
