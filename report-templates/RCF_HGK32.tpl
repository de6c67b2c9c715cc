# chloride check heading, with the formula of Cd as the fixed figure RCF_HGK32.PZK
|  {00} 塩化物イオンの侵入に伴う鋼材腐食に対する照査
|      照査 : γi × Cd / Clim ≦ 1.0
@figure 7 3
|
|
|
