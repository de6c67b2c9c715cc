# a) 材料係数 γm: keys 00-02 concrete, 10-12 bars; columns ultimate normal, ultimate seismic, serviceability; 99 the second case's name in parentheses over its column
|     係数の区分                      終局限界状態  終局限界状態  使用限界状態
|                                       （常時）     {99________}
|     コンクリート  γc                   {00}          {01}          {02}
|     鉄筋          γs                   {10}          {11}          {12}
@hline 1 5 78
@hline 3 5 78
@hline 5 5 78
@vline 5 1 4
@vline 37 1 4
@vline 51 1 4
@vline 65 1 4
@vline 79 1 4
