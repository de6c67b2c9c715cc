# One kind of hanging bar checked by its capacity: 30 the side ("前壁側" / "扶壁側"), 01 the
# tension per bar T (kN), 02 the strength of the capacity (fyd, or fvyd with two decimals;
# N/mm2), 20 the diameter found (mm), 21 γf, 22 Pd (kN), 23 γb, 24 T1d (kN), 25 the ratio
# γi・Pd / T1d with its verdict 26 (OK / NG), 11 γi, 006 the adopted diameter (mm; "なし" where none fits).
# The front-wall page judges its bar under 090 (the verdict) and 092 (the reason of an NG), the
# counterfort page under 091 and 093: the verdict beside φ ("≧ 32 mm OK" against the diameter
# found, "＜ 32 mm NG", or "NG" where no bar's capacity suffices), the reason (free text, up to
# some 72 columns) below it; a page writes one side's keys only, so the fields of the other stay
# at their least width.
|    {30__}の吊筋
|        吊筋１本当りの引張力    T                   ＝ {01_____} kN
|        設計荷重                Pd  ＝ γf・T ＝ {21} × {01_____}         ＝ {22______} kN
|        吊筋の設計強度          f                   ＝ {02__} N/mm$U2$Z
|        必要な径                φ                  ＝ {20} mm
|        設計引張耐力            T1d ＝ φ$U2$Z・π・f / (2・10$U3$Z・γb)
|                                    ＝ {20}$U2$Z×3.14×{02__}/(2000×{23})    ＝ {24___} kN
|        照査                    γi・Pd / T1d ＝ {11} × {22______} / {24___}
|                                              ＝ {25____} ≦ 1.0  {26}
|        採用径（mm）            φ                  ＝ {006}   {090}{091}
|        {092}{093}
|
