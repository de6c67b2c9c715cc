# The formwork item 扶壁(背面:傾斜): its formula (54 columns) opens with " (", the square root
# of the bracket written as its power 0.5 ("( 3.10$U2$Z + 4.00$U2$Z)$U0.5$Z x 0.40"); no figure.
|     {00______________}    {01__________________________________________}   {02_____}
@vline 5 1 1
@vline 26 1 1
@vline 75 1 1
@vline 88 1 1
