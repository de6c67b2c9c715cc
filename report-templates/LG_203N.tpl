# Written in place of the check positions' pages when no front-wall check position is entered.
|      ※ 前壁の検討位置が入力されていないため、前壁の断面の検討は行わない。
