# Stress check of one face of the front wall or the base slab, 2 column(s), with the bond check.
# 010 the face, 001-004 allowable stresses, column c (0-1) keys 20c+11 to 20c+27. Under each judged stress
# (σs, σc, τ, τo) its verdict 200 + its key: "OK", "NG" or "鉄筋なし", from the 4th column of its cell (8 columns).
# The unit stands last on its row (a superscript takes no column before a field).
|  {010______}
|          項　　目          断面①     断面②     許容応力度      単位
|   Ｍ  曲げモーメント     {011______}{031______}                kN・m
|   Ｓ  せん断力           {012______}{032______}                kN
|   ｂ  部材幅             {013______}{033______}                cm
|   ｈ  部材厚             {014______}{034______}                cm
|   ｄ' かぶり             {015______}{035______}                cm
|   ｄ  有効高             {016______}{036______}                cm
|       使用鉄筋            {017_____} {037_____}
|       鉄筋間隔           {018______}{038______}                mm
|   Ａs 鉄筋量             {019______}{039______}                cm$U2$Z
|   ｐ  鉄筋比             {020______}{040______}
|   ｋ                     {021______}{041______}
|   ｊ                     {022______}{042______}
|   σs 鉄筋の引張応力度   {023______}{043______} σsa{001_____} N/mm$U2$Z
|       判定                  {223___}   {243___}
|   σc コンクリート応力度 {024______}{044______} σca{002_____} N/mm$U2$Z
|       判定                  {224___}   {244___}
|   τ  せん断応力度       {025______}{045______} τa {003_____} N/mm$U2$Z
|       判定                  {225___}   {245___}
|   Ｕ  鉄筋の周長の総和   {026______}{046______}                cm
|   τo 付着応力度         {027______}{047______} τoa{004_____} N/mm$U2$Z
|       判定                  {227___}   {247___}
@hline 2 3 73
@hline 3 3 73
@hline 24 3 73
@vline 3 2 23
@vline 27 2 23
@vline 38 2 23
@vline 49 2 23
@vline 64 2 23
@vline 74 2 23
