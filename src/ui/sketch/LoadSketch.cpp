/*
 * Draws the load sketch of the case passed in by measuring its section and largest loads and
 * handing each panel a frame and a data rectangle. The tide levels get a graph that is framed and
 * adjusted here, while the other panels receive their origin and size directly. The outline is
 * drawn before the ground panels, which take its result as their frame width.
 */
#include "ui/sketch/LoadSketch.h"

#include "base/Plane.h"
#include "design/DesignCase.h"
#include "ui/sketch/ScreenGraph.h"
#include "ui/sketch/LoadSketchOutline.h"
#include "ui/sketch/LoadSketchPanels.h"

namespace LoadSketch {

void DrawGeneralSketch(const DesignCase& bi, SketchCanvas& pic, std::int32_t tabIndex) {
  pic.Cls();
  pic.SetScaleHeight(1000);
  pic.SetScaleWidth(1800);

  // The section: x from the toe to the heel, y from the block base up to
  // the backfill.
  const double fill = bi.形状標高(形状標高項目::盛土高) - bi.据付高();
  const double depth = bi.寸法(寸法項目::全奥行);
  const PlaneRect section(0, fill, depth, 0);

  const double blockWidth = LoadSketchOutline::DrawSketchOutline(bi, pic, PlanePoint{500, 100}, 400, 500, section, 1);

  ScreenGraph tide;
  tide.SetPicBox(pic);
  tide.SetFrame(PlanePoint{480, 100}, 500, 500);
  tide.SetDataRect(section.left, section.top, section.right, section.bottom);
  double tideScale = 0;
  tide.GraphFrameAdjust(1, tideScale);
  LoadSketchPanels::DrawSketchTideLevels(bi, pic, tide);

  const std::int16_t pattern = bi.検討パターン();
  const std::int32_t key = pattern == 0 ? LoadCase::kNormal : pattern == 1 ? LoadCase::kSeismic : LoadCase::kPullBack;
  const double pressure = bi.荷重土圧Max模式図(key);
  LoadSketchPanels::DrawSketchEarthPressure(bi, pic, PlanePoint{950, 100}, 400, 500, PlaneRect(0, fill, pressure, 0), tabIndex);
  LoadSketchPanels::DrawSketchResidualWater(bi, pic, PlanePoint{1400, 100}, 200, 500, PlaneRect(0, fill, pressure / 2, 0), tabIndex);
  // Left and right are swapped so that zero lies on the side next to the wall and the pressure
  // grows leftwards.
  LoadSketchPanels::DrawSketchPullBack(bi, pic, PlanePoint{100, 100}, 200, 500, PlaneRect(pressure / 2, fill, 0, 0), tabIndex);

  // Zero is the top edge here, so the reaction grows downwards from the block's base.
  const PlaneRect base(0, 0, depth, bi.荷重地盤max());
  LoadSketchPanels::DrawSketchGroundReaction(bi, pic, PlanePoint{500, 650}, blockWidth, 150, base, tabIndex);
  if (pattern == 2 && bi.揚圧力考慮() && tabIndex == 1)
    LoadSketchPanels::DrawSketchUplift(bi, pic, PlanePoint{500, 850}, blockWidth, 150, base, tabIndex);
}

}  // namespace LoadSketch
