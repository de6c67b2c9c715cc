# chloride check: the diffusion coefficient, with the fixed figure RCF_HGK53.PZK (concentration over the depth)
|      Dd : 塩化物イオンに対する設計拡散係数 (cm$U2$Z/年)
|           Dd = γc × Dk + (w / l) × (w / wlim)$U2$Z × D0
|           w / l = 3 × (σse / Es + ε'csd)
|           Dk : コンクリートの塩化物イオンに対する拡散係数の特性値 (cm$U2$Z/年)
|           D0 : ひび割れの影響を表す定数 (cm$U2$Z/年)   w : ひび割れ幅 (cm)
@figure 7 6
|
|
|
|
|
|
|
|
