# footing section forces of one case (shear at the root)
|    {00____}   {01____}      {02____}  {03__} {04______} {05______}
