# load normal to the inclined wall at a check position
|      {01}n = {02___} × cos {03__}° = {04___} kN/m$U2$Z
