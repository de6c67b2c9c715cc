# 吊筋に作用する荷重, counterfort pattern with three bars: the lifting load W (with k) is split
# between the sling to the front-wall bars and the sling to the counterfort bar by θ1 and θ2.
# 001 V (m3), 002 γ (kN/m3), 003 W1, 004 W2 (kN), 005 L, 006 B (m), 007 q (3.00 kN/m2),
# 008 W3 (kN), 009 k, 010 W (kN), 011 θ1, 012 θ2, 016 θ3 (degrees);
# 013 Tc (= Pc), 014 Vc, 015 Vf, 017 Tw (kN).
|    (1) 吊り荷重
|        躯体重量            W1 ＝ V・γ       ＝ {001___} × {002}      ＝ {003____} kN
|        割増し重量          W2 ＝ W1 × 0.05                            ＝ {004__} kN
|        底面の付着力        W3 ＝ L・B・q     ＝ {005} × {006} × {007}＝ {008__} kN
|        吊り荷重            W  ＝ (W1 + W2 + W3)・k     k ＝ {009}      ＝ {010____} kN
|            V ：躯体の体積 (m$U3$Z)    γ ：鉄筋コンクリートの単位体積重量 (kN/m$U3$Z)
|            L ：躯体の奥行 (m)    B ：躯体の全幅 (m)    q ：底面の付着力 (kN/m$U2$Z)
|
|    (2) 吊りワイヤーの張力と吊筋１本当りの荷重
|        傾斜角（断面内）    θ1 ＝ {011_}°   θ2 ＝ {012_}°
|
|        扶壁側（１本）      Tc ＝ Pc ＝ W・sinθ1 / sin(θ1 + θ2)      ＝ {013____} kN
|                            Vc ＝ Tc・cosθ2                            ＝ {014____} kN
|
|        前壁側（２本）      Vf ＝ (W − Vc) × 0.5                      ＝ {015____} kN
|                            θ3 ＝ {016_}°   Tw ＝ Vf / cosθ3         ＝ {017____} kN
