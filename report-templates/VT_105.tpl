# 許容応力度 (allowable stress method); 00 the section number; 008/009 the steel names, up to 10
# columns (the input check refuses a longer one; a full-width character takes two)
|    表 {00} 許容応力度
|
|    コンクリート  設計基準強度               σck ＝ {01____}  N/mm$U2$Z
|                  許容圧縮応力度             σca ＝ {02____}  N/mm$U2$Z
|                  許容せん断応力度           τa  ＝ {03____}  N/mm$U2$Z
|                  許容付着応力度             τoa ＝ {04____}  N/mm$U2$Z
|    主鉄筋  {008_____}   許容引張応力度      σsa ＝ {05____}  N/mm$U2$Z
|    吊筋    {009_____}   許容引張応力度      σsa ＝ {06____}  N/mm$U2$Z
|                         許容せん断応力度    τa  ＝ {07____}  N/mm$U2$Z
