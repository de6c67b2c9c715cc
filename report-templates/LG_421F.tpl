# footing section forces of one case, shear at h/2: p3 and L'
|    {00____}   {01____}      {02____}  {03__} {04______} {05______}  {06______}   {07__}
