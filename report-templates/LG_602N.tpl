# Written after the joint table when no front-wall check position is entered: the joint of
# the front wall and the counterfort then has no design load.
|
|    ※ 前壁の検討位置が入力されていないため、前壁と扶壁の接合部は照査しない（p ＝ 0）。
