# explanation of the crack-width check (older formula) under its item number (key 00), with the fixed figure LG_230C.PZK
|  {00}ひび割れ幅の照査 (使用限界状態)
@figure 5 2
|
|
|
|
|
|
|
|      k : 鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数 (異形鉄筋 1.0)
|      c : かぶり (cm)    cs : 鉄筋の中心間隔 (mm)    φ : 鉄筋径 (mm)
|      σse : 鉄筋応力度の増加量 = Md / (As × j × d) (N/mm$U2$Z)    Es : 鉄筋のヤング係数
|      ε'csd : コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値
|      照査 : w ≦ wlim    (wlim : 鋼材の腐食に対するひび割れ幅の限界値)
