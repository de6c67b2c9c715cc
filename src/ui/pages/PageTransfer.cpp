#include "ui/pages/PageTransfer.h"

#include "ui/pages/PageHost.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageHangingBars.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagePositions.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageReinforcementLimitState.h"
#include "ui/pages/PageShape.h"

void FormValuesToData(PageHost& pages) {
  pages.conditions->SwitchesToData();   // groups 1 to 4
  pages.conditions->LevelsToData();     // 5
  pages.shape.WithoutBuilding().ShapeToData();  // 6, built or not
  // 7: the loads page, or, while it is not built, the case's loads as it
  // would show them.
  if (pages.loads.Built())
    pages.loads->LoadsToData();
  else
    PageLoads::LoadsAsShown(pages.Case(), SecondLoadCase(pages));
  pages.positions.WithoutBuilding().PositionsToData();  // 8, built or not
  pages.conditions->SurchargeToData();  // 9
  pages.hanging.WithoutBuilding().HangingBarsToData();   // 10
  // A page not built yet holds nothing of its own: the case holds its
  // values, and the page takes them when it is built.
  if (pages.rebar.Built()) pages.rebar->RebarToData();
  if (pages.rebarLimitState.Built()) pages.rebarLimitState->TypedChoicesToData();
}

void FormToData(PageHost& pages) {
  FormValuesToData(pages);
  if (pages.loads.Built()) pages.loads->EditorsHome();
}

void DataToForm(PageHost& pages) {
  pages.conditions->SwitchesToForm();
  pages.conditions->LevelsToForm();
  pages.shape.WithoutBuilding().ShapeToForm();
  if (pages.loads.Built()) pages.loads->LoadsToForm();
  pages.positions.WithoutBuilding().PositionsToForm();
  pages.conditions->SurchargeToForm();
  pages.hanging.WithoutBuilding().HangingBarsToForm();
  if (pages.rebar.Built()) pages.rebar->RebarToForm();
  if (pages.rebarLimitState.Built()) pages.rebarLimitState->ChoicesToForm();
  pages.UpdateCommandState();
}

void NewCaseToForm(PageHost& pages) {
  struct Showing {
    bool& flag;
    explicit Showing(bool& f) : flag(f) { flag = true; }
    ~Showing() { flag = false; }
  } showing(pages.showingNewCase);
  pages.checkOptions = {};
  DataToForm(pages);
}
