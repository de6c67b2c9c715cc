# two counterforts: case heading of the ultimate block (〔常  時〕 / 〔地震時〕)
|    {00______}
