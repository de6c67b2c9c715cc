# Table heading of the moments and shear forces (front wall, two counterforts);
# repeated on a new sheet by "$H".
|                                          （単位：ｐ kN/m$U2$Z，ａ・Ｌ m，Ｍ kN・m，Ｓ kN）
|           設計荷重   張出し長   扶壁間隔     陸　側（支点部）      海　側（支間部）
|    断面      ｐ         ａ         Ｌ         Ｍ         Ｓ         Ｍ         Ｓ
@hline 2 3 87
@hline 3 44 87
@hline 4 3 87
@vline 3 2 3
@vline 11 2 3
@vline 22 2 3
@vline 33 2 3
@vline 44 2 3
@vline 66 2 3
@vline 88 2 3
@vline 55 3 3
@vline 77 3 3
