// The member figures called as the report chapters call them, for the tests
// of whole pages and the sweeps.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "figures/members/Figure11.h"
#include "figures/members/Figure31.h"
#include "limitstate/Gen_CalB.h"
#include "printfile/PrnSub90.h"

namespace ChapterCalls {

// The load diagrams of an allowable-stress base-slab design-load page for
// the case key, under a cross-section whose base is drawn W wide.
inline void AllowableSlabPage(PrnSub90::OutputFile& f, std::int32_t key, double W) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const double D = bi.寸法(3), R = bi.荷重地盤max();
  CPoint o{1200 - W, 2200};
  Figure31::DrawTeiReaction(Typedef::BlockInfo(), f, o, W, 700, CRect(0, 0, D, R), key);
  o.y += 1000;
  CRect surcharge(0, R, D, 0);
  Figure31::DrawTeiSurcharge(Typedef::BlockInfo(), f, o, W, 700, surcharge, key);
  if (bi.検討パターン() == 2 && bi.揚圧力考慮() && key != 16) {
    o.y += 1000;
    Figure31::DrawTeiUplift(Typedef::BlockInfo(), f, o, W, 700, CRect(0, 0, D, R), key);
    o.y -= 200;
  }
  o.y += 1000;
  const double v = std::fabs(bi.底盤上載荷重2007(static_cast<std::int16_t>(bi.検討底盤() + 1), D, key));
  Figure31::DrawTeiCombinedLoad(Typedef::BlockInfo(), f, o, W, 700, CRect(0, -v, D, R - v), key);
}

// The reach of the limit-state design-load figures of case i: the largest
// dead load, reaction or surcharge at the sections, and the hydrostatic
// pressure when it is a load of its own.
inline double DesignReach(std::int16_t i) {
  CBlockInfo& bi = Typedef::BlockInfo();
  double M = -99999;
  for (int p = 0; p <= bi.検討底盤() + 1; ++p)
    for (double v : {Typedef::BlockInfo().SlabLayers.DeadLoad[p][i], LastResults().baseSlab.GroundReact[p][i], LastResults().baseSlab.Surcharge[p][i]})
      M = std::max(M, std::fabs(v));
  if (bi.GnTei() == 1) M = std::max(M, std::fabs(LastResults().baseSlab.WaterPres[0][0]));
  return M;
}

// Every limit-state base-slab figure of case i (key its load-case key) in
// one file, in the chapter's order and places.
inline void LimitStateSlabPages(PrnSub90::OutputFile& f, std::int32_t key, std::int16_t i, double W) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const double D = bi.寸法(3), L = bi.荷重地盤max();
  CPoint o{1200 - W, 2000};
  CRect dead(0, L, D, 0);
  Figure31::DrawTeiLoadDG(Typedef::BlockInfo(), f, o, W, 500, dead);
  o.y += 800;
  Figure31::DrawTeiReactionG(Typedef::BlockInfo(), f, o, W, 500, CRect(0, 0, D, L), key);
  o.y += 800;
  if (bi.GnTei() != 0) {
    Figure31::DrawTeiLoadListG(Typedef::BlockInfo(), f, o, W, 500, CRect(0, 0, D, L), i);
  } else {
    CRect surcharge(0, L, D, 0);
    Figure31::DrawTeiLoadTableG(Typedef::BlockInfo(), f, o, W, 500, surcharge, i);
  }
  if (bi.K2007Sw() == 1) {
    o.y = 200;
    CRect back(0, L, D, 0);
    Figure31::DrawTeiBackPressureG(Typedef::BlockInfo(), f, o, W, 700, back, key, i);
    o.y += 800;
    Figure31::DrawTeiFrictionG(Typedef::BlockInfo(), f, o, W, 700, CRect(0, 0, D, L), key, i);
    o.y += 800;
    if (bi.揚圧力考慮G() && i == 0) {
      Figure31::DrawTeiUpliftG(Typedef::BlockInfo(), f, o, W, 700, CRect(0, 0, D, L), key);
      o.y += 800;
    }
  } else {
    o.y += 800;
  }
  const double M = DesignReach(i);
  Figure31::DrawTeiDesignLoadG(Typedef::BlockInfo(), f, o, W, 500, CRect(0, -M, D, M), key, i, 0);
  if (i == 0) {
    o.y += bi.K2007Sw() == 1 ? (bi.検討底盤() == 1 ? 1500 : 1100) : 800;
    Figure31::DrawTeiDesignLoadG(Typedef::BlockInfo(), f, o, W, 500, CRect(0, -M, D, M), key, 0, 1);
  }
}

// The front-wall load diagram of case i with the data window the chapters
// give it.
inline void FrontWallLoad(PrnSub90::OutputFile& f, std::int32_t i) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const std::int32_t key = bi.Target荷重(i);
  const CRect rect(0, bi.標高Max(key) - bi.据付高(), Figure11::LoadReach(Typedef::BlockInfo()), bi.標高Min(key) - bi.据付高());
  Figure11::DrawMaeLoad(Typedef::BlockInfo(), f, CPoint{2200, 300}, 1400, 1400, rect, i);
}

}  // namespace ChapterCalls
