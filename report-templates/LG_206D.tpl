# design load with the dynamic water pressure: γfE·PE + γfW·Pw + γfDs·Pdw
|      {01}= {02} × {04___} + {03} × {05___} + {07} × {08___} = {06___} kN/m$U2$Z
