# 上載荷重: the normal case and the second case, whose name is text 003 (地震時 / 引き波時)
|    常時              q  ＝ {01____}  kN/m$U2$Z
|    {003___}          q' ＝ {02____}  kN/m$U2$Z
