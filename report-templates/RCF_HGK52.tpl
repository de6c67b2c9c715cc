# chloride check: the symbols of the formula
|      Cd : 鋼材位置における塩化物イオン濃度の設計値 (kg/m$U3$Z)
|      C0 : コンクリート表面における塩化物イオン濃度 (kg/m$U3$Z)
|      γcl : Cd のばらつきを考慮した安全係数
|      c : かぶり (cm)    t : 塩化物イオンの侵入に対する耐用年数 (年)    erf : 誤差関数
|      Clim : 鋼材腐食発生限界濃度 (kg/m$U3$Z)    γi : 構造物係数
