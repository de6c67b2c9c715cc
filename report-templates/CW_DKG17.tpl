# explanation of the crack-width check (formula with k1, k2, k3) under its item number (key 00), with the fixed figure CW_DKG17.PZK
|  {00}ひび割れ幅の照査 (使用限界状態)
@figure 5 2
|
|
|
|
|
|
|
|      k1 : 鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数 (異形鉄筋 1.0)
|      k2 = 15 / (f'c + 20) + 0.7 : コンクリートの品質がひび割れ幅に及ぼす影響を表す係数
|      k3 = 5(n + 2) / (7n + 8) : 引張鋼材の段数の影響を表す係数   (n : 引張鋼材の段数)
|      c : かぶり (cm)    cs : 鉄筋の中心間隔 (mm)    φ : 鉄筋径 (mm)
|      σse : 鉄筋応力度の増加量 = Md / (As × j × d) (N/mm$U2$Z)    Es : 鉄筋のヤング係数
|      ε'csd : コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値
|      照査 : w ≦ wlim    (wlim : 鋼材の腐食に対するひび割れ幅の限界値)
