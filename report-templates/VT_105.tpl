# 許容応力度 (allowable stress method); 00 the section number; 008/009 the steel names
|    表 {00} 許容応力度
|
|    コンクリート  設計基準強度          σck ＝ {01_____} N/mm$U2$Z
|                  許容圧縮応力度        σca ＝ {02_____} N/mm$U2$Z
|                  許容せん断応力度      τa  ＝ {03_____} N/mm$U2$Z
|                  許容付着応力度        τoa ＝ {04_____} N/mm$U2$Z
|    主鉄筋  {008_}  許容引張応力度      σsa ＝ {05_____} N/mm$U2$Z
|    吊筋    {009_}  許容引張応力度      σsa ＝ {06_____} N/mm$U2$Z
|                    許容せん断応力度    τa  ＝ {07_____} N/mm$U2$Z
