# 荷重面の表の見出し（限界状態ごと）。00 限界状態（終局／使用）。
# S = 係数 x P x γf x H x 幅 (kN)、Y: 下の照査断面までの腕の長さ (m)、M = S·Y (kN·m)。
|  {00}限界状態
@hline 2 2 82
|  No.   係数 x P (kN/m$U2$Z) x γf x H (m) x 幅 (m)      S (kN)     Y (m)    M (kN・m)
@hline 3 2 82
