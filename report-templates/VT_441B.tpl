# Stress check of the footing's root section: 001-003 allowable stresses,
# 011-025 the section; 28-32 the section at the shear check position in parentheses,
# with the note 00;
# 223-225 (and 227 with the bond check) the verdicts of σs, σc, τ (τo): OK, NG or 鉄筋なし.
|          項　　目              付 根 断 面        許容応力度      単位      判 定
|   Ｍ  曲げモーメント      {011____}                             kN・m
|   Ｓ  せん断力            {012____}                             kN
|   ｂ  部材幅              {013____}                             cm
|   ｈ  部材厚              {014____}  {28______}                 cm
|   ｄ' かぶり              {015____}                             cm
|   ｄ  有効高              {016____}  {29______}                 cm
|       使用鉄筋             {017_____}
|       鉄筋間隔            {018____}                             mm
|   Ａs 鉄筋量              {019____}                             cm$U2$Z
|   ｐ  鉄筋比              {020____}  {30______}
|   ｋ                      {021____}  {31______}
|   ｊ                      {022____}  {32______}
|   σs 鉄筋の引張応力度    {023____}              σsa{001___}   N/mm$U2$Z     {223___}
|   σc コンクリート応力度  {024____}              σca{002___}   N/mm$U2$Z     {224___}
|   τ  せん断応力度        {025____}              τa {003___}   N/mm$U2$Z     {225___}
|  {00______________________________}
@hline 1 3 83
@hline 2 3 83
@hline 17 3 83
@vline 3 1 16
@vline 27 1 16
@vline 50 1 16
@vline 65 1 16
@vline 75 1 16
@vline 84 1 16
