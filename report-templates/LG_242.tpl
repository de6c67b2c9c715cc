# heading of the crack-width check
|  (3) ひび割れ幅の照査 (使用限界状態, 常時)
|      σse = Md / (As × j × d)    k = √(2np + (np)$U2$Z) - np    j = 1 - k / 3
|      wlim = 係数 × c    (n : ヤング係数比   p = As / (b × d))
