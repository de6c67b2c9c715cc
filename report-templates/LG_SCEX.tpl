# explanation of the concrete compressive stress check (2007 standard)
|  {00} 永久荷重によるコンクリートの圧縮応力度の照査
|      σ'c = 2 × M / (k × j × b × d$U2$Z)        照査 : γi × σ'c ≦ 0.4 × f'ck
|      M : 永久荷重による曲げモーメント   k, j : 中立軸比, 応力中心距離比
|      b : 部材幅   d : 有効高さ
