# 吊筋に作用する荷重, front-wall pattern: all n bars share the lifting load.
# The embedment check uses the vertical share of one bar, T = W / n × k (key 014).
# 001 V (m3), 002 γ (kN/m3), 003 W1, 004 W2 (kN), 005 L, 006 B (m), 007 q (3.00 kN/m2),
# 008 W3, 009 W (kN), 010 θ3 (degrees), 011 the bar tension, 012 k, 013 n, 014 the load
# of the embedment check (kN).
|    (1) 吊り荷重
|        躯体重量            W1 ＝ V・γ       ＝ {001___} × {002}      ＝ {003____} kN
|        割増し重量          W2 ＝ W1 × 0.05                            ＝ {004__} kN
|        底面の付着力        W3 ＝ L・B・q     ＝ {005} × {006} ×{007} ＝ {008__} kN
|        吊り荷重            W  ＝ W1 + W2 + W3                          ＝ {009____} kN
|            V ：躯体の体積 (m$U3$Z)    γ ：鉄筋コンクリートの単位体積重量 (kN/m$U3$Z)
|            L ：躯体の奥行 (m)    B ：躯体の全幅 (m)    q ：底面の付着力 (kN/m$U2$Z)
|
|    (2) 吊筋１本当りの荷重
|        吊筋の本数          n                                           ＝ {013} 本
|        不均等係数          k                                           ＝ {012}
|        ワイヤーの傾斜角    θ3                                         ＝ {010_}°
|        吊筋の引張力        Ｐ  ＝ W / n × k / cosθ3                  ＝ {011___} kN
|        埋込長の検討に用いる荷重    （Ｔ ＝ W / n × k：傾斜を考えない鉛直分）
|                            Ｔ                                          ＝ {014___} kN
