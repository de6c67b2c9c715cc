# Closing line of the comparison pages.
|      ※ 以下、各断面とも判定した設計荷重 ｐ を用いて断面力を算定する。
