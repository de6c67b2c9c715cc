# design loads heading; 00 = 終局限界状態 / 使用限界状態
|  ・{00________}の設計荷重
|      P = γfE × PE + γfW × Pw (+ Pwb)   (動水圧を考慮する地震時は + γfD × Pdw)
|           γfE, γfW, γfD : 土圧, 残留水圧, 動水圧の荷重係数
|           Pwb : 引き波時の引波圧 (荷重係数を乗じない)    Pdw : kN/m$U2$Z
