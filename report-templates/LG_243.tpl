# heading of the chloride check
|  (4) 塩化物イオンの侵入に伴う鋼材腐食に対する照査 (常時)
|      Cd = γcl × C0 × (1 - erf(c / (2√(Dd × t))))          照査 : γi × Cd / Clim ≦ 1.0
|      Dd = γc × Dk + (w / l) × (w / wlim)$U2$Z × D0        w / l = 3 × (σse / Es + ε'csd)
