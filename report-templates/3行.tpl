# Spacer of three lines. The last line may carry the heading of the next
# table, written after the spacer under key 02 ("b) 荷重係数 γf" ...).
@lines 3
|
|
|{02}
