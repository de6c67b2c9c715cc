# two counterforts: case heading of the ultimate block (〔常  時〕 / 〔地震時〕 / 〔引き波時〕)
|    {00________}
