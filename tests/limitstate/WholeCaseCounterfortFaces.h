// The load faces of the counterfort tables of the whole cases (the profiles
// of WholeCase.h), worked out by hand: from the top of the profiles at 1.0
// down to the base slab, interval by interval, each as (intensity, height,
// shape factor, load type, arm), for earth pressure e and residual water r
// per metre. Without residual water (the pull-back case) the pull-back
// points, all at 0.0 with no pressure, add the level 0.0 and a rectangle of
// no pressure to each interval below it.
#pragma once

#include <vector>

namespace WholeCaseCounterfortFaces {

struct Face {
  double P, H, kei;
  int tp;
  double y;
};

inline std::vector<Face> Faces(double e, double r) {
  if (r > 0)
    return {{0, 1.5, 0.5, 0, 1.0},     {1.5 * e, 1.5, 0.5, 0, 0.5}, {1.5 * r, 1.5, 0.5, 1, 0.5},
            {1.5 * e, 1.5, 0.5, 0, 1.0}, {3 * e, 1.5, 0.5, 0, 0.5},   {1.5 * r, 1.5, 0.5, 1, 1.0},
            {3 * r, 1.5, 0.5, 1, 0.5},   {3 * e, 1.5, 0.5, 0, 1.0},   {4.5 * e, 1.5, 0.5, 0, 0.5},
            {3 * r, 1.5, 0.5, 1, 1.0},   {4.5 * r, 1.5, 0.5, 1, 0.5}};
  return {{0, 1.0, 0.5, 0, 1.167},       {e, 1.0, 0.5, 0, 0.833},   {e, 0.5, 0.5, 0, 0.333},
          {1.5 * e, 0.5, 0.5, 0, 0.167}, {0, 0.5, 1.0, 3, 0.25},    {1.5 * e, 1.5, 0.5, 0, 1.0},
          {3 * e, 1.5, 0.5, 0, 0.5},     {0, 1.5, 1.0, 3, 0.75},    {3 * e, 1.5, 0.5, 0, 1.0},
          {4.5 * e, 1.5, 0.5, 0, 0.5},   {0, 1.5, 1.0, 3, 0.75}};
}

}  // namespace WholeCaseCounterfortFaces
