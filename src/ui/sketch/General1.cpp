/*
 * Lays out the load sketch on one surface: the block outline in the middle, pressure diagrams to
 * its left and right and ground loads below. The block's data come from Typedef::BlockInfo() and
 * not from an argument, so the sketch shows what that object holds at the call. The outline comes
 * before the ground diagrams because its result is their frame width.
 */
#include "ui/sketch/General1.h"

#include "base/CPoint.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "ui/sketch/CPicGraph.h"
#include "ui/sketch/Gnrl01.h"
#include "ui/sketch/Gnrl02.h"

namespace General1 {

void DrawGeneralSketch(SketchCanvas& pic, std::int32_t tabIndex) {
  CBlockInfo& bi = Typedef::BlockInfo();
  pic.Cls();
  pic.SetScaleHeight(1000);
  pic.SetScaleWidth(1800);

  // The section: x from the toe to the heel, y from the block base up to
  // the backfill.
  const double fill = bi.形状標高(1) - bi.据付高();
  const double depth = bi.寸法(3);
  const CRect section(0, fill, depth, 0);

  const double blockWidth = Gnrl01::DrawSketchOutline(pic, CPoint{500, 100}, 400, 500, section, 1);

  CPicGraph tide;
  tide.SetPicBox(pic);
  tide.SetFrame(CPoint{480, 100}, 500, 500);
  tide.SetDataRect(section.left, section.top, section.rihght, section.bottom);
  double tideScale = 0;
  tide.GraphFrameAdjust(1, tideScale);
  Gnrl02::DrawSketchTideLevels(pic, tide);

  const std::int16_t pattern = bi.検討パターン();
  // Chosen by pattern and not by tab, so both tabs get the same pressure range.
  const std::int32_t key = pattern == 0 ? 16 : pattern == 1 ? 32 : 64;
  const double pressure = bi.荷重土圧Max模式図(key);
  Gnrl02::DrawSketchEarthPressure(pic, CPoint{950, 100}, 400, 500, CRect(0, fill, pressure, 0), tabIndex);
  // Half the range on half the width keeps the earth pressure's scale: 80 on 400 units equals 40
  // on 200.
  Gnrl02::DrawSketchResidualWater(pic, CPoint{1400, 100}, 200, 500, CRect(0, fill, pressure / 2, 0), tabIndex);
  Gnrl02::DrawSketchPullBack(pic, CPoint{100, 100}, 200, 500, CRect(pressure / 2, fill, 0, 0), tabIndex);

  const CRect base(0, 0, depth, bi.荷重地盤max());
  Gnrl02::DrawSketchGroundReaction(pic, CPoint{500, 650}, blockWidth, 150, base, tabIndex);
  if (pattern == 2 && bi.揚圧力考慮() && tabIndex == 1)
    Gnrl02::DrawSketchUplift(pic, CPoint{500, 850}, blockWidth, 150, base, tabIndex);
}

}  // namespace General1
