# けん引力: the traction force (kN/m) and the level it acts at (m)
|    けん引力          P  ＝ {01____}  kN/m
|    作用位置（標高）     ＝ {02____}  m
