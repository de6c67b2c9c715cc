# Heading of the load square to the inclined front wall.
|  【前壁に直角な荷重】
|      前壁が傾斜しているため、壁面に直角な成分を設計荷重とする。
|      Ｐ' ＝ Ｐ × cos θ        θ：前壁の傾斜角 (°)                     （単位：kN/m$U2$Z）
