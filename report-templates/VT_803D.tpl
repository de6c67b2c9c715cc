# The formwork item 扶壁(背面:傾斜): its formula (54 columns) opens with " (" and the chapter
# draws the radical sign over the bracket into VT_803D.PZK (the rising stroke at x 1395 of the
# figure, that is just left of column 29, where the bracket stands), named by no page command.
|     {00______________}    {01__________________________________________}   {02_____}
@vline 5 1 1
@vline 26 1 1
@vline 75 1 1
@vline 88 1 1
@figure 1 1 VT_803D.PZK
