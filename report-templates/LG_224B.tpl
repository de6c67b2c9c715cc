# two counterforts: column heading; 01/02 name the two faces (陸側/海側 or 上側/下側) over the Vd columns,
# the rows name them again before each Md
|    照査位置 荷重強度 P  張出長 a  扶壁間長 L  曲げモーメント Md         せん断力 Vd
|               (kN/m$U2$Z)       (m)       (m)           (kN・m)                  (kN)
|                                                                            {01}      {02}
@hline 1 5 92
@hline 4 5 92
