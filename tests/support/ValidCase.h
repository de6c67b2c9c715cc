// A case that passes every input check: a vertical wall with a footing,
// one counterfort, the allowable stress method, two earth-pressure layers in
// each profile and the seismic pattern's second profile.
#pragma once

#include "design/CBlockInfo.h"

inline void ValidCase(CBlockInfo& b) {
  const double level[4] = {5.0, 3.0, 3.0, 0.0};
  const double normal[4] = {0.0, 10.0, 10.0, 20.0};
  const double seismic[4] = {0.0, 15.0, 15.0, 25.0};
  for (int i = 0; i < 4; ++i) {
    b.Set荷重土圧(i, 1, level[i]);
    b.Set荷重土圧(i, 16, normal[i]);
    b.Set荷重土圧(i, 2, level[i]);
    b.Set荷重土圧(i, 32, seismic[i]);
  }
  b.Set形状標高(0, 5.0);
  b.Set形状標高(3, 0.0);
  b.Set形状種類(0);
  b.Set寸法(0, 2.0);   // B
  b.Set寸法(1, 5.0);   // H
  b.Set寸法(2, 0.6);   // Tt
  b.Set寸法(4, 3.0);   // L
  b.Set寸法(5, 0.5);   // Tz
  b.Set寸法(7, 1.0);   // footing length
  b.Set寸法(8, 0.6);   // footing thickness
  b.Set寸法(9, 0.2);   // footing haunch
  b.Set寸法(12, 0.4);  // Tf
  b.Set寸法(13, 0.3);  // Sh
  b.Set寸法(14, 0.5);  // counterfort top length
  b.Set寸法(15, 0.4);  // counterfort back height
}
