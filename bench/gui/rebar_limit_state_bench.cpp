// Leaving a bar box of the reinforcement page under the limit-state method,
// up to the end of the repaint (every paint event the leave caused
// delivered), which must stay under 2 ms for every member: the bar choice
// stored, the member's checks run again and its grids and boxes refilled,
// on the engine's whole case (a sloped footing, two counterforts, all check
// positions and sections, the chloride check and the 2007 rules). One box
// per member tab. The counter "paints" is the number of paint events one
// leave causes; set VANTOR_BENCH_LIST_PAINTS to list the widgets painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <filesystem>

#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "Repaint.h"
#include "limitstate/FrontWall.h"
#include "limitstate/WholeCaseFooting.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageReinforcementLimitState.h"

namespace {

struct MemberBox {
  int tab;
  TextBox* (*box)(PageReinforcementLimitState&);
  const char* a;
  const char* b;
  FlexGrid* (*grid)(PageReinforcementLimitState&);
};

void Leave(benchmark::State& state, const MemberBox& m) {
  Platform::FakePlatform fake;
  const std::filesystem::path folder = Session::ProgramFolder;
  ProgramState::ResetProgram();
  Session::SetProgramFolder(folder);
  auto w = AppMain::Main();
  InputPages& pages = w->Pages();
  WholeCaseFooting::Set(1);
  DataToForm(pages);
  pages.ShowInputPage(5);
  pages.sstRoot[7]->SetTab(m.tab);
  WaitUntilExposed(*w);
  PageReinforcementLimitState& page = *pages.rebarLimitState;
  TextBox* box = m.box(page);
  PaintCounter paints;
  TimeLeaves(state, box, m.a, m.b, m.tab, paints);
  // The last leave changed the member's results on screen.
  if (m.grid(page)->TextMatrix(2, 1).isEmpty() || paints.count == 0 || !w->lastRun.Of(Session::CurrentCase()) ||
      !fake.ui.messages.empty())
    state.SkipWithError("the member was not checked");
  w.reset();
  QApplication::processEvents();
}

const MemberBox kFrontWall{0, [](PageReinforcementLimitState& p) { return p.txtFlexLimitState_FrontWall[1]; }, "125", "150",
                           [](PageReinforcementLimitState& p) { return p.GAM_frontWall; }};
const MemberBox kFrontWallSea{1, [](PageReinforcementLimitState& p) { return p.txtFlexLimitState_FrontWall2[1]; }, "125", "150",
                              [](PageReinforcementLimitState& p) { return p.GAM_frontWall2; }};
const MemberBox kBaseSlab{2, [](PageReinforcementLimitState& p) { return p.txtFlexLimitState_BaseSlab[0]; }, "150", "125",
                          [](PageReinforcementLimitState& p) { return p.GAM_baseSlab; }};
const MemberBox kBaseSlabLower{3, [](PageReinforcementLimitState& p) { return p.txtFlexLimitState_BaseSlab2[0]; }, "125", "150",
                               [](PageReinforcementLimitState& p) { return p.GAM_baseSlab2; }};
const MemberBox kFooting{4, [](PageReinforcementLimitState& p) { return p.txtFlexLimitState_Footing[0]; }, "150", "125",
                         [](PageReinforcementLimitState& p) { return p.GAM_footing; }};
const MemberBox kCounterfort{5, [](PageReinforcementLimitState& p) { return p.txtFlexLimitState_CounterfortS[10]; }, "22", "25",
                             [](PageReinforcementLimitState& p) { return p.GAM_counterfort; }};
const MemberBox kPullOut{6, [](PageReinforcementLimitState& p) { return p.txtFlexLimitState_PullOut[0]; }, "150", "200",
                         [](PageReinforcementLimitState& p) { return p.GAM_pullOut; }};

BENCHMARK_CAPTURE(Leave, LimitStateFrontWall, kFrontWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, LimitStateFrontWallSea, kFrontWallSea)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, LimitStateBaseSlab, kBaseSlab)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, LimitStateBaseSlabLower, kBaseSlabLower)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, LimitStateFooting, kFooting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, LimitStateCounterfort, kCounterfort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, LimitStatePullOut, kPullOut)->Unit(benchmark::kMillisecond);

}  // namespace
