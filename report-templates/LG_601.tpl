# 抜け出しに対する検討 (limit states): what the table of LG_602 checks. No key.
|    前壁と扶壁、底版と扶壁の接合部の鉄筋について、終局限界状態における抜け出しの
|    照査を行う。
|
|        設計引張力              Td  ＝ p・B                    (kN/m)
|        設計引張耐力            Nud ＝ As・fyd / 10 / γb       (kN/m)
|        照査                    γi・Td / Nud ≦ 1.0
|
|        p  ：設計荷重強度 (kN/m$U2$Z)
|        B  ：扶壁１枚当りの負担幅 (m)
|        As ：１ｍ当りの鉄筋量 (cm$U2$Z/m)
|        fyd：鉄筋の設計引張降伏強度 (N/mm$U2$Z)
|
