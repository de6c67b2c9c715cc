# 材料の特性値 (limit-state method); 00 the section number ("1-5"); free numbers
|    表 {00} 材料の特性値
|
|    コンクリート  設計基準強度          f'ck ＝ {01}    N/mm$U2$Z
|                  ヤング係数            Ec   ＝ {02}    kN/mm$U2$Z
|    鉄筋  {06_}    降伏強度の特性値     fyk  ＝ {03_}   N/mm$U2$Z
|                  ヤング係数            Es   ＝ {04_}   kN/mm$U2$Z
|    吊筋  {07_}    降伏強度の特性値     fyk  ＝ {05_}   N/mm$U2$Z
