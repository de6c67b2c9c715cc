# Legend of the stress calculation of the front wall with the bond check
# (figure VT_230.pzk).
# The legend figure stands at column 1, line 1. Its radical sign lies far below the
# drawing, over the radicand of k on line 26 (columns 13 to 28).
|
|
|
|
|
|
|
|
|
|
|
|
|
|  【応力度の算定式】
|
|    σc ＝ 2 × Ｍ ／（ｋ × ｊ × ｂ × ｄ$U2$Z）     Ｍ  ：曲げモーメント (kN・m)
|                                                   Ｓ  ：せん断力 (kN)
|    σs ＝ Ｍ ／（Ａs × ｊ × ｄ）                ｂ  ：部材幅 (cm)
|                                                   ｈ  ：部材厚 (cm)
|    τ  ＝ Ｓ ／（ｂ × ｊ × ｄ）                 ｄ  ：有効高 (cm)
|                                                   ｄ' ：かぶり (cm)
|    τo ＝ Ｓ ／（Ｕ × ｊ × ｄ）                 Ａs ：鉄筋量 (cm$U2$Z)
|  ここに、                                         Ｕ  ：鉄筋の周長の総和 (cm)
|    ｐ ＝ Ａs ／（ｂ × ｄ）                       σs ：鉄筋の引張応力度 (N/mm$U2$Z)
|                                                   σc ：コンクリートの圧縮応力度 (N/mm$U2$Z)
|    ｋ ＝    2np ＋ (np)$U2$Z    － np                 τ  ：せん断応力度 (N/mm$U2$Z)
|                                                   τo ：付着応力度 (N/mm$U2$Z)
|    ｊ ＝ 1 － ｋ ／ 3
|    ｎ ＝ 15（鉄筋とコンクリートのヤング係数比）
@figure 1 1
