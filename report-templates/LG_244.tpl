# two counterforts: face heading (【陸側鉄筋】 ...)
|  {01________}
