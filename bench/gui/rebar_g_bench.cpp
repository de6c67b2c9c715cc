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
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "Repaint.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/WholeCaseFooting.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/FormData.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageReinforcementG.h"

namespace {

struct MemberBox {
  int tab;
  TextBox* (*box)(PageReinforcementG&);
  const char* a;
  const char* b;
  FlexGrid* (*grid)(PageReinforcementG&);
};

void LeaveG(benchmark::State& state, const MemberBox& m) {
  Platform::FakePlatform fake;
  const std::filesystem::path folder = Typedef::ProgramFolder;
  ProgramState::ResetProgram();
  Typedef::SetProgramFolder(folder);
  auto w = AppMain::Main();
  InputPages& pages = w->Pages();
  WholeCaseFooting::Set(1);
  DataToForm(pages);
  pages.ShowInputPage(5);
  pages.sstRoot[7]->SetTab(m.tab);
  WaitUntilExposed(*w);
  PageReinforcementG& page = *pages.rebarG;
  TextBox* box = m.box(page);
  PaintCounter paints;
  TimeLeaves(state, box, m.a, m.b, m.tab, paints);
  // The last leave changed the member's results on screen.
  if (m.grid(page)->TextMatrix(2, 1).isEmpty() || paints.count == 0 || Typedef::BlockInfo().ResultsValid != -1 ||
      !fake.ui.messages.empty())
    state.SkipWithError("the member was not checked");
  w.reset();
  QApplication::processEvents();
}

const MemberBox kFrontWall{0, [](PageReinforcementG& p) { return p.txtFlexG_Mae[1]; }, "125", "150",
                           [](PageReinforcementG& p) { return p.GAM_mae; }};
const MemberBox kFrontWallSea{1, [](PageReinforcementG& p) { return p.txtFlexG_Mae2[1]; }, "125", "150",
                              [](PageReinforcementG& p) { return p.GAM_mae2; }};
const MemberBox kBaseSlab{2, [](PageReinforcementG& p) { return p.txtFlexG_Tei[0]; }, "150", "125",
                          [](PageReinforcementG& p) { return p.GAM_tei; }};
const MemberBox kBaseSlabLower{3, [](PageReinforcementG& p) { return p.txtFlexG_Tei2[0]; }, "125", "150",
                               [](PageReinforcementG& p) { return p.GAM_tei2; }};
const MemberBox kFooting{4, [](PageReinforcementG& p) { return p.txtFlexG_Fuc[0]; }, "150", "125",
                         [](PageReinforcementG& p) { return p.GAM_fuc; }};
const MemberBox kCounterfort{5, [](PageReinforcementG& p) { return p.txtFlexG_FhkS[10]; }, "22", "25",
                             [](PageReinforcementG& p) { return p.GAM_fhk; }};
const MemberBox kPullOut{6, [](PageReinforcementG& p) { return p.txtFlexG_Nuk[0]; }, "150", "200",
                         [](PageReinforcementG& p) { return p.GAM_nuk; }};

BENCHMARK_CAPTURE(LeaveG, LimitStateFrontWall, kFrontWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaveG, LimitStateFrontWallSea, kFrontWallSea)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaveG, LimitStateBaseSlab, kBaseSlab)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaveG, LimitStateBaseSlabLower, kBaseSlabLower)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaveG, LimitStateFooting, kFooting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaveG, LimitStateCounterfort, kCounterfort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaveG, LimitStatePullOut, kPullOut)->Unit(benchmark::kMillisecond);

}  // namespace
