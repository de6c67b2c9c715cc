/*
 * Puts a canvas on each of two tabs, then on refresh sets the second tab by the check pattern and
 * draws only the selected tab's sketch. Build must come first, since Refresh dereferences the
 * canvases.
 */
#include "ui/pages/PageSchematic.h"

#include "design/DesignCase.h"
#include "ui/controls/Twips.h"
#include "ui/controls/TabSet.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/sketch/CanvasWidget.h"
#include "ui/sketch/LoadSketch.h"

PageSchematic::PageSchematic(PageHost& form) : f_(form) {}

void PageSchematic::Build() {
  for (int t = 0; t < 2; ++t) {
    picGeneral[t] = new CanvasWidget(f_.sstRoot[6]->Page(t));
    picGeneral[t]->setObjectName(PageBuild::Indexed("picGeneral", t));
    Twips::Move(picGeneral[t], 120, 120, 11700, 5900);
  }
}

void PageSchematic::Refresh(const DesignCase& drawn) {
  const DesignCase& b = drawn;
  TabSet* tabs = f_.sstRoot[6];
  tabs->SetTabCaption(0, "荷重模式図（常時)");
  // Pattern 2 captions the second tab for the backwash, any other nonzero value for the
  // earthquake; 0 disables it.
  const std::int16_t pattern = b.検討パターン();
  if (pattern == 2) {
    tabs->SetTabCaption(1, "荷重模式図（引き波時)");
    tabs->SetTabEnabled(1, true);
  } else if (pattern != 0) {
    tabs->SetTabCaption(1, "荷重模式図（地震時)");
    tabs->SetTabEnabled(1, true);
  } else {
    tabs->SetTabCaption(1, "");
    tabs->SetTabEnabled(1, false);
  }
  // Read only now, because disabling the selected tab above selects another.
  const int tab = tabs->Tab() == 1 ? 1 : 0;
  LoadSketch::DrawGeneralSketch(b, *picGeneral[tab], tab);
}
