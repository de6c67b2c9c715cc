# One kind of hanging bar checked for its embedment (2007 procedure): 30 the side, 01 the load
# per bar P, 22 Pd (kN), 21 γf, 11 γi, 23 γb, 006 φ (mm), 04 fbod (N/mm2), 013 α, 20 L,
# 008 La (mm), 24 Prd (kN), 25 the ratio γi・Pd / Prd.
|    {30__}の吊筋
|        吊筋１本当りの荷重      P                                          ＝ {01__} kN
|        設計荷重                Pd ＝ γf・P ＝ {21} × {01__}             ＝ {22__} kN
|        吊筋の径                φ                                         ＝ {006} mm
|        必要埋込長              L ＝ 1000×{11}×{22__}×{23}
|                                    / (2×3.14×{006}×{04}×1.5×{013})   ＝ {20} mm
|        採用埋込長              La                                         ＝ {008} mm
|        設計引抜き抵抗力        Prd ＝ 2×3.14×{006}×{04}×1.5×{013}×{008}
|                                      / (1000×{23})                       ＝ {24__} kN
|        照査                    γi・Pd / Prd ＝ {11} × {22__} / {24__}   ＝ {25_} ≦ 1.0
|
