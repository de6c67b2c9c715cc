# Spacer of two lines. The line just above the next page may carry a
# table's heading written after the spacer (key 01, "a) 材料係数 γm"); key 00
# is written by no chapter now (the stress pages name their faces).
@lines 2
|
|{01}{00}
