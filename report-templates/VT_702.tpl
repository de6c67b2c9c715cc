# 躯体の重心位置及び重量: the cross-section with the numbered parts (VT_702.PZK, box 40 x 20).
# The drawing runs below its box (to about 19.4 lines), so the page keeps 20 lines; the box
# starts at column 14 so that the section (x 780-2670 of the figure) stands in the middle.
@figure 14 1
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
|
