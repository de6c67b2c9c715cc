# 上載荷重: the normal case alone (kN/m2)
|    常時              q  ＝ {01____}  kN/m$U2$Z
