# 抜け出しに対する検討 (allowable stress): the joint of the front wall and the
# counterfort (keys 011-021) and of the base slab and the counterfort (031-041).
# 015/035 the bar name(s) ("D16" or "D16  D13" for alternate bars), 021/041 the
# comparison sign of σs with σsa, 023/043 its verdict ("OK" or "NG"); 022/042
# "鉄筋なし" beside the bar area of a joint without bars that has a tension to carry.
|    鉄筋の許容引張応力度                  σsa ＝ {001___} N/mm$U2$Z
|
|    (1) 前壁と扶壁の接合部
|        設計荷重強度                      p   ＝ {011___} kN/m$U2$Z
|        扶壁１枚当りの負担幅              B   ＝ {012___} m
|        引張力                 T ＝ p・B       ＝ {013___} kN/m
|        必要鉄筋量       As' ＝ T / σsa × 10   ＝ {014___} cm$U2$Z/m
|        使用鉄筋   {015___}  ピッチ {016___} mm    {017___} 列    n ＝ {018___} 本/m
|        鉄筋量                            As  ＝ {019___} cm$U2$Z/m   {022___}
|        鉄筋の引張応力度  σs ＝ T / As × 10   ＝ {020_}  {021}  σsa ＝ {001___} N/mm$U2$Z   {023}
|
|    (2) 底版と扶壁の接合部
|        設計荷重強度                      p   ＝ {031___} kN/m$U2$Z
|        扶壁１枚当りの負担幅              B   ＝ {032___} m
|        引張力                 T ＝ p・B       ＝ {033___} kN/m
|        必要鉄筋量       As' ＝ T / σsa × 10   ＝ {034___} cm$U2$Z/m
|        使用鉄筋   {035___}  ピッチ {036___} mm    {037___} 列    n ＝ {038___} 本/m
|        鉄筋量                            As  ＝ {039___} cm$U2$Z/m   {042___}
|        鉄筋の引張応力度  σs ＝ T / As × 10   ＝ {040_}  {041}  σsa ＝ {001___} N/mm$U2$Z   {043}
