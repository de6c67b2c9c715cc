# heading of the concrete compressive stress check
|  ・永久荷重によるコンクリートの圧縮応力度の照査
|      σ'c = 2 × M / (k × j × b × d$U2$Z)        照査 : γi × σ'c ≦ 0.4 × f'ck
