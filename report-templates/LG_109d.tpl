# d) 構造物係数 γi; 99 the second case's name in parentheses over its column
|     係数の区分                      終局限界状態  終局限界状態  使用限界状態
|                                       （常時）     {99________}
|     構造物係数    γi                   {28}          {29}          {30}
@hline 1 5 78
@hline 3 5 78
@hline 4 5 78
@vline 5 1 3
@vline 37 1 3
@vline 51 1 3
@vline 65 1 3
@vline 79 1 3
