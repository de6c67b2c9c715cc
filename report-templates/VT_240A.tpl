# Stress check of one face of the front wall or the base slab, 1 column(s), with the bond check.
# 010 the face, 001-004 allowable stresses, column c (0-0) keys 20c+11 to 20c+27. Under each judged stress
# (σs, σc, τ, τo) its verdict 200 + its key: "OK", "NG" or "鉄筋なし", from the 4th column of its cell (8 columns).
# The unit stands last on its row (a superscript takes no column before a field).
|  {010______}
|          項　　目          断面①     許容応力度      単位
|   Ｍ  曲げモーメント     {011______}                kN・m
|   Ｓ  せん断力           {012______}                kN
|   ｂ  部材幅             {013______}                cm
|   ｈ  部材厚             {014______}                cm
|   ｄ' かぶり             {015______}                cm
|   ｄ  有効高             {016______}                cm
|       使用鉄筋            {017_____}
|       鉄筋間隔           {018______}                mm
|   Ａs 鉄筋量             {019______}                cm$U2$Z
|   ｐ  鉄筋比             {020______}
|   ｋ                     {021______}
|   ｊ                     {022______}
|   σs 鉄筋の引張応力度   {023______} σsa{001_____} N/mm$U2$Z
|       判定                  {223___}
|   σc コンクリート応力度 {024______} σca{002_____} N/mm$U2$Z
|       判定                  {224___}
|   τ  せん断応力度       {025______} τa {003_____} N/mm$U2$Z
|       判定                  {225___}
|   Ｕ  鉄筋の周長の総和   {026______}                cm
|   τo 付着応力度         {027______} τoa{004_____} N/mm$U2$Z
|       判定                  {227___}
@hline 2 3 62
@hline 3 3 62
@hline 24 3 62
@vline 3 2 23
@vline 27 2 23
@vline 38 2 23
@vline 53 2 23
@vline 63 2 23
