// The member figures called as the report chapters call them, for the tests
// of whole pages and the sweeps.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/FrontWallLoadDiagram.h"
#include "figures/members/BaseSlabLoadDiagrams.h"
#include "limitstate/BaseSlab.h"
#include "printfile/ReportFiles.h"
#include "support/TestLastRun.h"

namespace ChapterCalls {

// The load diagrams of an allowable-stress base-slab design-load page for
// the case key, under a cross-section whose base is drawn W wide.
inline void AllowableSlabPage(ReportFiles::OutputFile& f, std::int32_t key, double W) {
  DesignCase& bi = Session::CurrentCase();
  const double D = bi.寸法(寸法項目::全奥行), R = bi.荷重地盤max();
  PlanePoint o{1200 - W, 2200};
  BaseSlabLoadDiagrams::DrawBaseSlabReaction(Session::CurrentCase(), f, o, W, 700, PlaneRect(0, 0, D, R), key);
  o.y += 1000;
  PlaneRect surcharge(0, R, D, 0);
  BaseSlabLoadDiagrams::DrawBaseSlabSurcharge(Session::CurrentCase(), f, o, W, 700, surcharge, key);
  if (bi.検討パターン() == 2 && bi.揚圧力考慮() && key != 16) {
    o.y += 1000;
    BaseSlabLoadDiagrams::DrawBaseSlabUplift(Session::CurrentCase(), f, o, W, 700, PlaneRect(0, 0, D, R), key);
    o.y -= 200;
  }
  o.y += 1000;
  const double v = std::fabs(bi.底盤上載荷重(static_cast<std::int16_t>(bi.検討底盤() + 1), D, key));
  BaseSlabLoadDiagrams::DrawBaseSlabCombinedLoad(Session::CurrentCase(), f, o, W, 700, PlaneRect(0, -v, D, R - v), key);
}

// The reach of the limit-state design-load figures of case i: the largest
// dead load, reaction or surcharge at the sections, and the hydrostatic
// pressure when it is a load of its own.
inline double DesignReach(std::int16_t i) {
  DesignCase& bi = Session::CurrentCase();
  double M = -99999;
  for (int p = 0; p <= bi.検討底盤() + 1; ++p)
    for (double v : {LastResults().baseSlab.SlabLayers.DeadLoad[p][i], LastResults().baseSlab.loadsAt[p].groundReaction[i], LastResults().baseSlab.loadsAt[p].surcharge[i]})
      M = std::max(M, std::fabs(v));
  if (bi.GnBaseSlab() == 1) M = std::max(M, std::fabs(LastResults().baseSlab.loadsAt[0].waterPressure));
  return M;
}

// Every limit-state base-slab figure of case i (key its load-case key) in
// one file, in the chapter's order and places.
inline void LimitStateSlabPages(ReportFiles::OutputFile& f, std::int32_t key, std::int16_t i, double W) {
  DesignCase& bi = Session::CurrentCase();
  const double D = bi.寸法(寸法項目::全奥行), L = bi.荷重地盤max();
  PlanePoint o{1200 - W, 2000};
  PlaneRect dead(0, L, D, 0);
  BaseSlabLoadDiagrams::DrawBaseSlabLoadDLimitState(Session::CurrentCase(), LastResults(), f, o, W, 500, dead, LastResults().baseSlab.SlabLayers);
  o.y += 800;
  BaseSlabLoadDiagrams::DrawBaseSlabReactionLimitState(Session::CurrentCase(), f, o, W, 500, PlaneRect(0, 0, D, L), key);
  o.y += 800;
  if (bi.GnBaseSlab() != 0) {
    BaseSlabLoadDiagrams::DrawBaseSlabLoadListLimitState(Session::CurrentCase(), LastResults(), f, o, W, 500, PlaneRect(0, 0, D, L), i);
  } else {
    PlaneRect surcharge(0, L, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadTableLimitState(Session::CurrentCase(), LastResults(), f, o, W, 500, surcharge, i);
  }
  if (bi.K2007Sw() == 1) {
    o.y = 200;
    PlaneRect back(0, L, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(Session::CurrentCase(), LastResults(), f, o, W, 700, back, key, i);
    o.y += 800;
    BaseSlabLoadDiagrams::DrawBaseSlabFrictionLimitState(Session::CurrentCase(), LastResults(), f, o, W, 700, PlaneRect(0, 0, D, L), key, i);
    o.y += 800;
    if (bi.限界状態揚圧力考慮() && i == 0) {
      BaseSlabLoadDiagrams::DrawBaseSlabUpliftLimitState(Session::CurrentCase(), f, o, W, 700, PlaneRect(0, 0, D, L), key);
      o.y += 800;
    }
  } else {
    o.y += 800;
  }
  const double M = DesignReach(i);
  BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, o, W, 500, PlaneRect(0, -M, D, M), key, i, 0);
  if (i == 0) {
    o.y += bi.K2007Sw() == 1 ? (bi.検討底盤() == 1 ? 1500 : 1100) : 800;
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, o, W, 500, PlaneRect(0, -M, D, M), key, 0, 1);
  }
}

// The front-wall load diagram of case i with the data window the chapters
// give it.
inline void FrontWallLoad(ReportFiles::OutputFile& f, std::int32_t i) {
  DesignCase& bi = Session::CurrentCase();
  const std::int32_t key = bi.Target荷重(i);
  const PlaneRect rect(0, bi.標高Max(key) - bi.据付高(), FrontWallLoadDiagram::LoadReach(Session::CurrentCase()), bi.標高Min(key) - bi.据付高());
  FrontWallLoadDiagram::DrawFrontWallLoad(Session::CurrentCase(), f, PlanePoint{2200, 300}, 1400, 1400, rect, i);
}

}  // namespace ChapterCalls
