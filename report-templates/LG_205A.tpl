# design loads heading; 00 = 終局限界状態 / 使用限界状態
|  ・{00________}の設計荷重
|      P = γfE × PE + γfW × Pw   (γfE, γfW : 土圧, 残留水圧の荷重係数)
