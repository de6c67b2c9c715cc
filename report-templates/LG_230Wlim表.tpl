# crack-width limit coefficients: 00 lower (outer) bars, 01 upper (inner) bars
|      鋼材の腐食に対するひび割れ幅の限界値  wlim = 係数 × c
|        鉄筋の位置            係数
|        下(外)筋             {00___}
|        上(内)筋             {01___}
@hline 2 7 40
@hline 3 7 40
@hline 5 7 40
@vline 7 2 4
@vline 28 2 4
@vline 41 2 4
