# Heading of the total horizontal load of the seismic case with dynamic water pressure.
|  【設計荷重】
|      Ｐ ＝ ＰE ＋ Ｐω ＋ Ｐdw  ＰE：土圧強度  Ｐω：残留水圧  Ｐdw：動水圧（単位：kN/m$U2$Z）
