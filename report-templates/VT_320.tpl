# Table heading of the moments and shear forces (base slab, one counterfort);
# repeated on a new sheet by "$H".
|                                   （単位：ｐ kN/m$U2$Z，Ｌ m，Ｍ kN・m，Ｓ kN）
|                設計荷重        張出し長     曲げモーメント     せん断力
|      断面         ｐ              Ｌ              Ｍ              Ｓ
@hline 2 5 76
@hline 4 5 76
@vline 5 2 3
@vline 13 2 3
@vline 29 2 3
@vline 45 2 3
@vline 61 2 3
@vline 77 2 3
