# 主鉄筋純被り, shape types with a footing (cm); 00 the section number
|    表 {00} 主鉄筋純被り
|
|    前壁        外側（前面）    ＝ {01} cm
|                内側（背面）    ＝ {02} cm
|    扶壁        第１段          ＝ {03} cm
|    底版        下面            ＝ {04} cm
|                上面            ＝ {05} cm
|    フーチング  下面            ＝ {06} cm
|                上面            ＝ {07} cm
