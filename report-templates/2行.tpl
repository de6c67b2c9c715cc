# Spacer of two lines. The line just above the next page may carry a
# table's heading written after the spacer (key 01, "a) 材料係数 γm") or
# the face of the member that the next page shows (key 00, "上側" / "下側").
@lines 2
|
|{01}{00}
