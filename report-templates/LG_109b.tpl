# b) 荷重係数 γf; no value is written for the seismic traction factor (20) nor the ultimate normal dynamic-water factor (22); 99 the second case's name in parentheses over its column
|     係数の区分                      終局限界状態  終局限界状態  使用限界状態
|                                       （常時）     {99________}
|     土圧                                {04}          {05}          {06}
|     残留水圧                            {07}          {08}          {09}
|     自重                                {10}          {11}          {12}
|     底版反力                            {13}          {14}          {15}
|     上載荷重                            {16}          {17}          {18}
|     けん引力                            {19}           －           {21}
|     動水圧                               －           {23}          {24}
|     静水圧                              {25}          {26}          {27}
|     背面土圧                            {28}          {29}          {30}
|     前壁摩擦力                          {31}          {32}          {33}
@hline 1 5 78
@hline 3 5 78
@hline 13 5 78
@vline 5 1 12
@vline 37 1 12
@vline 51 1 12
@vline 65 1 12
@vline 79 1 12
