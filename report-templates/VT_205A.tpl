# Heading of the total horizontal load at the check positions (normal case, or
# seismic case without dynamic water pressure).
|  【設計荷重】
|      Ｐ ＝ ＰE ＋ Ｐω        ＰE：土圧強度    Ｐω：残留水圧            （単位：kN/m$U2$Z）
