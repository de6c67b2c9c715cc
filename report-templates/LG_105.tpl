# 材料の特性値 (limit-state method); 00 the section number ("1-5"); free numbers; 06/07 the steel
# names, up to 10 columns (the input check refuses a longer one; a full-width character takes two)
|    表 {00} 材料の特性値
|
|    コンクリート  設計基準強度               f'ck ＝ {01}    N/mm$U2$Z
|                  ヤング係数                 Ec   ＝ {02}    kN/mm$U2$Z
|    鉄筋  {06______}    降伏強度の特性値     fyk  ＝ {03_}   N/mm$U2$Z
|                        ヤング係数           Es   ＝ {04_}   kN/mm$U2$Z
|    吊筋  {07______}    降伏強度の特性値     fyk  ＝ {05_}   N/mm$U2$Z
