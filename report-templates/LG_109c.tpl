# c) 部材係数 γb; the axial compression factor has no seismic value (23); 99 the second case's name in parentheses over its column
|     係数の区分                      終局限界状態  終局限界状態  使用限界状態
|                                       （常時）     {99________}
|     曲げ・軸方向耐力                    {19}          {20}          {21}
|     軸方向圧縮力                        {22}           －           {24}
|     せん断耐力                          {25}          {26}          {27}
@hline 1 5 78
@hline 3 5 78
@hline 6 5 78
@vline 5 1 5
@vline 37 1 5
@vline 51 1 5
@vline 65 1 5
@vline 79 1 5
