# one counterfort: case heading of the ultimate block
|    【{00____}】
