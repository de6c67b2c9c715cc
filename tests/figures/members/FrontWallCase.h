// The front-wall case of the member-figure tests and benchmark (it needs
// nothing but the design case, so the benchmark can share it).
//
// A front wall on a base slab 0.5 thick installed at level 0, 7.0 high.
// Earth pressure in two layers, the same in both profiles: 0 at 7.0 to 16
// at 3.0, then 10 at 3.0 to 25 at 0. Residual water from 0 at 5.0 to 10
// (first profile) or 20 (second profile) at 2.0 and below. Wave pull-back
// 0 at 6.0, 5 at 4.0 and at 1.0. Check positions at the levels 1.5 and
// 4.0. No dynamic water.
#pragma once

#include <cstdint>

#include "design/DesignCase.h"
#include "design/Session.h"

inline void FrontWallCase(std::int16_t pattern, bool residual) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set検討パターン(pattern);
  bi.Set残留水圧考慮(residual);
  bi.SetDsSw(0);
  bi.Set寸法(寸法項目::全高さ, 7.0);
  bi.Set寸法(寸法項目::底版厚, 0.5);
  bi.Set形状標高(形状標高項目::ブロック据付高, 0.0);
  const double levels[4] = {7, 3, 3, 0}, q[4] = {0, 16, 10, 25};
  bi.Set荷重土圧数(0, 4);
  bi.Set荷重土圧数(1, 4);
  for (std::int16_t i = 0; i < 4; ++i) {
    bi.Set荷重土圧(i, 1, levels[i]);
    bi.Set荷重土圧(i, 2, levels[i]);
    bi.Set荷重土圧(i, 16, q[i]);
    bi.Set荷重土圧(i, 64, q[i]);
  }
  for (std::int32_t key : {1, 2}) {
    bi.Set荷重残留水圧(0, key, 5.0);
    bi.Set荷重残留水圧(1, key, 2.0);
  }
  bi.Set荷重残留水圧(0, 128, 0);
  bi.Set荷重残留水圧(0, 256, 0);
  bi.Set荷重残留水圧(1, 128, 10);
  bi.Set荷重残留水圧(1, 256, 20);
  const double w[3][2] = {{6, 0}, {4, 5}, {1, 5}};
  for (std::int16_t n = 0; n < 3; ++n) {
    bi.Set荷重引波圧(n, 1, w[n][0]);
    bi.Set荷重引波圧(n, 128, w[n][1]);
  }
  bi.Set検討前壁(0, 1.0);
  bi.Set検討前壁(1, 3.5);
}
