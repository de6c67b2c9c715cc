# Heading of the total horizontal load of the wave pull-back case (residual water
# pressure not added).
|  【設計荷重】
|      Ｐ ＝ ＰE ＋ Ｐω        ＰE：土圧強度    Ｐω：引き波による水圧    （単位：kN/m$U2$Z）
