# footing section forces of one case (shear at the root); 06/07 (load and span to h/2) for reference
|    {00____}   {01____}      {02____}  {03__} {04______} {05______}   (p3 {06____} L' {07__})
