// Leaving a bar box of the reinforcement page under the allowable stress
// method, up to the end of the repaint (every paint event the leave caused
// delivered), which must stay under 2 ms for every member: the leave
// stores the form, refreshes the page and fills the member's grid. One box
// per member tab, on the allowable-stress whole case (a sloped footing,
// two counterforts, normal and seismic case). The counter "paints" is the
// number of paint events one leave causes; set VANTOR_BENCH_LIST_PAINTS to
// list the widgets painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "allowable/WholeCaseFixture.h"
#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "Repaint.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageReinforcement.h"

namespace {

struct MemberBox {
  int tab;
  TextBox* (*box)(PageReinforcement&);
  const char* a;
  const char* b;
};

void Leave(benchmark::State& state, const MemberBox& m) {
  Platform::FakePlatform fake;
  ProgramState::ResetProgram();
  auto w = AppMain::Main();
  InputPages& pages = w->Pages();
  WholeCaseFixture::BuildWholeCase();
  // Counterfort bars: four D25 in layer 1 of every section.
  DesignCase& b = Session::CurrentCase();
  for (std::int16_t s = 0; s < 3; ++s) {
    b.Set扶壁鉄筋種別(s, 0, 7);
    b.Set扶壁鉄筋本数(s, 0, 4);
  }
  DataToForm(pages);
  pages.ShowInputPage(5);
  pages.sstRoot[5]->SetTab(m.tab);
  WaitUntilExposed(*w);
  TextBox* box = m.box(*pages.rebar);
  PaintCounter paints;
  TimeLeaves(state, box, m.a, m.b, m.tab, paints);
  // The last leave changed the member's results on screen.
  if (pages.rebar->grd鉄筋計算[m.tab]->TextMatrix(2, 1).isEmpty() || paints.count == 0 || !fake.ui.messages.empty())
    state.SkipWithError("the member was not checked");
  w.reset();
  QApplication::processEvents();
}

const MemberBox kFrontWall{0, [](PageReinforcement& p) { return p.txt前壁鉄筋ピッチ[0]; }, "225", "200"};
const MemberBox kBaseSlab{1, [](PageReinforcement& p) { return p.txt底盤鉄筋ピッチ[0]; }, "225", "200"};
const MemberBox kFooting{2, [](PageReinforcement& p) { return p.txtフーチング鉄筋ピッチ[0]; }, "225", "200"};
const MemberBox kCounterfort{3, [](PageReinforcement& p) { return p.txt扶壁鉄筋本数[0]; }, "3", "4"};
const MemberBox kPullOut{4, [](PageReinforcement& p) { return p.txt抜出鉄筋ピッチ[0]; }, "225", "250"};

BENCHMARK_CAPTURE(Leave, AllowableFrontWall, kFrontWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, AllowableBaseSlab, kBaseSlab)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, AllowableFooting, kFooting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, AllowableCounterfort, kCounterfort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leave, AllowablePullOut, kPullOut)->Unit(benchmark::kMillisecond);

}  // namespace
