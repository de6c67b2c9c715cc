# Heading of the total horizontal load of the wave pull-back case with the residual
# water pressure added.
|  【設計荷重】
|      Ｐ ＝ ＰE ＋ Ｐω ＋ Ｐｈ    ＰE：土圧強度  Ｐω：残留水圧  Ｐｈ：引き波による水圧
|                                                                            （単位：kN/m$U2$Z）
