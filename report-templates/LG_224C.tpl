# two counterforts: one check position (P, a, L, Md of both faces, Vd of both faces)
|    {01____} {02____}  {03____}  {04____}  {11}{05_____} {12}{06______} {07_____} {08____}
