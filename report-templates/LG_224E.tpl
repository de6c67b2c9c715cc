# two counterforts: case heading of the serviceability block
|    〔常  時〕
