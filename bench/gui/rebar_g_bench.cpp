// Leaving a bar box of the reinforcement page under the limit-state method,
// which must stay under 5 ms: the bar choice stored, the member's checks
// run again and its grids and boxes refilled, on the engine's whole case
// (a sloped footing, two counterforts, all check positions and sections,
// the chloride check and the 2007 rules). Measured on a counterfort kind
// box (GenFhkBending, GenFhkService, GenFhkShear, GenFhkShowGrid) and on a
// front-wall pitch box (the front wall's three checks of both faces and its
// four grids).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/WholeCaseFooting.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/FormData.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageReinforcementG.h"

namespace {

void Leave(benchmark::State& state, TextBox* (*box)(PageReinforcementG&), const char* a, const char* b,
           FlexGrid* (*grid)(PageReinforcementG&)) {
  Platform::FakePlatform fake;
  const std::filesystem::path folder = Typedef::ProgramFolder;
  ProgramState::ResetProgram();
  Typedef::SetProgramFolder(folder);
  auto w = AppMain::Main();
  InputPages& pages = w->Pages();
  WholeCaseFooting::Set(1);
  DataToForm(pages);
  pages.ShowInputPage(5);
  PageReinforcementG& page = *pages.rebarG;
  TextBox* b0 = box(page);
  bool first = true;
  for (auto _ : state) {
    state.PauseTiming();
    b0->setText(first ? a : b);
    first = !first;
    state.ResumeTiming();
    b0->onLeave();
  }
  if (grid(page)->TextMatrix(2, 1).isEmpty() || Gen_CalA::ResultsValid != -1 || !fake.ui.messages.empty())
    state.SkipWithError("the member was not checked");
  w.reset();
  QApplication::processEvents();
}

void BM_LimitStateCounterfortKind(benchmark::State& state) {
  Leave(
      state, [](PageReinforcementG& p) { return p.txtFlexG_FhkS[10]; }, "22", "25",
      [](PageReinforcementG& p) { return p.GAM_fhk; });
}
BENCHMARK(BM_LimitStateCounterfortKind)->Unit(benchmark::kMillisecond);

void BM_LimitStateFrontWallPitch(benchmark::State& state) {
  Leave(
      state, [](PageReinforcementG& p) { return p.txtFlexG_Mae[1]; }, "125", "150",
      [](PageReinforcementG& p) { return p.GAM_mae; });
}
BENCHMARK(BM_LimitStateFrontWallPitch)->Unit(benchmark::kMillisecond);

}  // namespace
