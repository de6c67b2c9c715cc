# one counterfort: one check position (P, B/2, Md, Vd)
|    {01____}   {02______}  {03______}   {04________}  {05________}
