# 必要鉄筋径 by the capacity of each table diameter (limit states, 2007 procedure), first
# page: the check that the LG_731N2 page(s) make with fvyd. (The switch of the yield strength is off.)
# In the counterfort pattern it also carries the required diameters by fyd and by fvyd
# (cm; 04/05 the front-wall bars, 08/09 the counterfort bars) and fvyd (03, N/mm2); in
# the front-wall pattern, which writes none of them, those lines are left out.
|    吊筋（丸鋼）の設計引張耐力が、設計荷重に構造物係数を乗じた値以上となる径を求める。
|
|        設計荷重            Pd  ＝ γf・T
|        設計引張耐力        T1d ＝ φ$U2$Z・π・fvyd / (2・10$U3$Z・γb)
|        照査                γi・Pd / T1d ≦ 1.0
|            T ：吊筋１本当りの引張力 (kN)    φ ：吊筋の径 (mm)
|            fvyd：吊筋の設計せん断降伏強度 ＝ fyd / √3 (N/mm$U2$Z)
|
?|    （参考）必要径      fvyd ＝ fyd / √3 ＝ {03_} N/mm$U2$Z
?|        前壁側吊筋      fyd による d ＝ {04__} cm   fvyd による d ＝ {05__} cm
?|        扶壁側吊筋      fyd による d ＝ {08__} cm   fvyd による d ＝ {09__} cm
