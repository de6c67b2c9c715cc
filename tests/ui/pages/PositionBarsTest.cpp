// The front-wall check positions and their bars in the window: a position
// deleted on the positions page, the others move up and each takes its
// bars along, into the bar boxes and the result grid of the reinforcement
// page, under either method; they stay where they were typed until a
// calculation passes the check, and a calculation refused for another
// reason moves nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "limitstate/WholeCaseFooting.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/CaseFileFixture.h"

namespace {

constexpr double NV = 1E-10;

// Each position its own bars, on both faces and in both methods' tables:
// D16@200, D13@250, D19@150, D22@125 on the land side (the inner face), the
// reverse order on the sea side.
constexpr std::int16_t kKinds[4] = {4, 3, 5, 6};
constexpr std::int16_t kPitches[4] = {200, 250, 150, 125};
// The first layer of counterfort sections Ａ, Ｂ (⑤) and Ｃ (⑥), in both
// methods: 3 D22, 4 D25, 5 D19.
constexpr std::int16_t kCounterfortKinds[3] = {6, 7, 5};
constexpr std::int16_t kCounterfortCounts[3] = {3, 4, 5};

// The boxes and the result grids of the front wall of one method; a grid's
// position columns are 1 to 4 and, for a second group, 5 to 8, and its
// first value row is its moment Md (-1: the first row after the fixed ones).
struct FrontWallView {
  std::vector<std::string> kinds, pitches;  // box array names, 16 and 8 boxes
  struct Grid {
    std::string name;
    int columns;
    int mdRow;
  };
  std::vector<Grid> grids;
};

const FrontWallView kAllowable = {{"txt前壁鉄筋種別"}, {"txt前壁鉄筋ピッチ"}, {{"grd鉄筋計算(0)", 8, -1}}};
const FrontWallView kLimitState = {
    {"txtFlexLimitState_MaeS", "txtFlexLimitState_MaeS2"},
    {"txtFlexLimitState_Mae", "txtFlexLimitState_Mae2"},
    {{"GAM_mae", 8, 2}, {"GAM_mae2", 8, 2}, {"GBM_mae", 4, 2}, {"GBM_mae2", 4, 2}}};

// A whole case with every position and counterfort section entered, each
// with bars of its own, that passes the check under either method.
void BuildBarsCase(std::int16_t method) {
  WholeCaseFooting::Set(1);  // positions 0.5, 1.5, 2.5 and 3.5 m; ⑤ 1.5, ⑥ 3.0
  DesignCase& b = Session::CurrentCase();
  b.Set設計手法(method);
  // The allowable stress method's bars at every other place, so that the
  // case passes under it too (the limit-state ones come with the case).
  for (std::int16_t i = 0; i <= 2; ++i) {
    b.Set底盤鉄筋種別(i, 0, 4);
    b.Set底盤鉄筋ピッチ(i, 250);
    b.Set底盤鉄筋種別下側(i, 0, 4);
    b.Set底盤鉄筋ピッチ下側(i, 250);
    b.Set扶壁鉄筋種別(i, 0, kCounterfortKinds[i]);
    b.Set扶壁鉄筋本数(i, 0, kCounterfortCounts[i]);
    Session::CurrentCase().CounterfortBarKind[0][i] = kCounterfortKinds[i];
    Session::CurrentCase().CounterfortBarCount[0][i] = kCounterfortCounts[i];
  }
  b.Setフーチング鉄筋種別(0, 4);
  b.Setフーチング鉄筋ピッチ(250);
  for (std::int16_t i = 0; i <= 1; ++i) {
    b.Set抜出鉄筋種別(i, 0, 4);
    b.Set抜出鉄筋ピッチ(i, 250);
  }
  for (std::int16_t p = 0; p < 4; ++p) {
    b.Set前壁鉄筋種別(p, 0, kKinds[p]);
    b.Set前壁鉄筋種別(p, 1, 0);
    b.Set前壁鉄筋ピッチ(p, kPitches[p]);
    b.Set前壁鉄筋種別海側(p, 0, kKinds[3 - p]);
    b.Set前壁鉄筋種別海側(p, 1, 0);
    b.Set前壁鉄筋ピッチ海側(p, kPitches[3 - p]);
    for (int s = 0; s <= 1; ++s) {
      Session::CurrentCase().FrontWallBarKind1[p][s] = kKinds[s == 0 ? p : 3 - p];
      Session::CurrentCase().FrontWallBarKind2[p][s] = 0;
      Session::CurrentCase().FrontWallBarPitch[p][s] = kPitches[s == 0 ? p : 3 - p];
    }
  }
}

class PositionBars : public CaseFileFixture, public testing::WithParamInterface<std::int16_t> {
 protected:
  void BuildCase() override { BuildBarsCase(GetParam()); }

  const FrontWallView& View() const { return GetParam() == 0 ? kAllowable : kLimitState; }

  static std::string CellName(const std::string& grid, int r, int c) {
    return grid + " " + std::to_string(r) + "," + std::to_string(c);
  }
  FlexGrid& Grid(const std::string& name) { return *Find<FlexGrid>(QString::fromStdString(name)); }

  // Every box text and every cell of the position columns, by name; the
  // columns of position ④ left out when it is not entered.
  std::map<std::string, std::string> Shown() {
    std::map<std::string, std::string> shown;
    const auto boxes = [&](const std::vector<std::string>& arrays, int count) {
      for (const std::string& a : arrays)
        for (int i = 0; i < count; ++i) {
          const QString name = QString::fromStdString(a + "(" + std::to_string(i) + ")");
          shown[name.toStdString()] = Text(name).toStdString();
        }
    };
    boxes(View().kinds, 16);
    boxes(View().pitches, 8);
    for (const auto& grid : View().grids) {
      FlexGrid& g = Grid(grid.name);
      for (int c = 1; c <= grid.columns; ++c)
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
          if (c % 4 != 0 || B().検討前壁(3) != NV) shown[CellName(grid.name, r, c)] = g.TextMatrix(r, c).toStdString();
    }
    return shown;
  }

  // What the window shows after position ① was deleted, by what it showed
  // before: each position's boxes and columns show what those of the
  // position that moved there showed (②, ③, ④); ④'s boxes take what ①'s
  // held.
  std::map<std::string, std::string> MovedUp(const std::map<std::string, std::string>& before) {
    std::map<std::string, std::string> after;
    const auto boxes = [&](const std::vector<std::string>& arrays, int count, int perPosition) {
      for (const std::string& a : arrays)
        for (int i = 0; i < count; ++i) {
          const int p = i / perPosition % 4;
          const int from = i + perPosition * ((p + 1) % 4 - p);
          after[a + "(" + std::to_string(i) + ")"] = before.at(a + "(" + std::to_string(from) + ")");
        }
    };
    boxes(View().kinds, 16, 2);
    boxes(View().pitches, 8, 1);
    for (const auto& grid : View().grids) {
      FlexGrid& g = Grid(grid.name);
      for (int c = 1; c <= grid.columns; ++c)
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
          if (c % 4 != 0) after[CellName(grid.name, r, c)] = before.at(CellName(grid.name, r, c + 1));
    }
    return after;
  }
};

TEST_P(PositionBars, ADeletedPositionsBarsStayBehindAndOnlyAPassedCalculationMovesThem) {
  OpenWholeCase();
  ShowPage(5);
  const std::map<std::string, std::string> before = Shown();
  ASSERT_EQ(before.at(View().pitches[0] + "(1)"), "250");

  // Position ① deleted, and a counterfort section typed above the
  // counterfort: the calculation is refused, and nothing has moved.
  ShowPage(3);
  Enter("txt検討前壁(0)", "");
  Enter("txt検討扶壁(0)", "9");
  W().mnuCalRun->trigger();
  ASSERT_EQ(Messages(),
            std::vector<std::string>{"扶壁検討位置⑤の高さｈｆ 9.000 m が扶壁の天端（全高さH－底版厚Tt = 4.500 m）を超えています！"});
  EXPECT_EQ(B().検討前壁(0), NV);
  EXPECT_EQ(B().検討前壁(1), 1.5);
  EXPECT_EQ(Text("txt検討前壁(0)").trimmed(), "");
  EXPECT_EQ(Text("txt検討前壁(1)"), "   1.500");
  EXPECT_EQ(B().前壁鉄筋ピッチ(1), 250);
  EXPECT_EQ(Session::CurrentCase().FrontWallBarPitch[1][0], 250);

  // Mended, the case passes: the pages still show the positions where they
  // were typed. On the reinforcement page each position keeps its boxes,
  // and the deleted one's column is empty.
  Enter("txt検討扶壁(0)", "1.5");
  ShowPage(5);
  ASSERT_TRUE(W().tlbMain->ButtonEnabled(W().tlbMain->IndexOf("Cal")));
  EXPECT_EQ(B().検討前壁(0), NV);
  const std::map<std::string, std::string> typed = Shown();
  for (const auto& [name, text] : before) {
    if (name.rfind("txt", 0) == 0) {
      EXPECT_EQ(typed.at(name), text) << name;
      continue;
    }
    const int column = std::stoi(name.substr(name.rfind(',') + 1));
    EXPECT_EQ(typed.at(name), column % 4 == 1 ? "" : text) << name;
  }

  // The calculation moves them up with their bars, and the pages show them
  // so.
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages().back(), "計算終了");
  EXPECT_EQ(B().検討前壁(0), 1.5);
  ShowPage(5);
  EXPECT_EQ(Shown(), MovedUp(before));
  for (const auto& grid : View().grids) {
    FlexGrid& g = Grid(grid.name);
    const int row = grid.mdRow < 0 ? g.FixedRows() : grid.mdRow;
    EXPECT_NE(before.at(CellName(grid.name, row, 4)), "") << grid.name;
    for (int c = 4; c <= grid.columns; c += 4) EXPECT_EQ(g.TextMatrix(row, c).toStdString(), "") << grid.name << c;
  }
  // The section at 1.5 m is ① now, with the engineer's D13@250.
  EXPECT_EQ(Text(QString::fromStdString(View().kinds[0] + "(0)")), "13");
  EXPECT_EQ(Text(QString::fromStdString(View().pitches[0] + "(0)")), "250");
  ShowPage(3);
  const char* const positions[] = {"   1.500", "   2.500", "   3.500", "        "};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Text(QString::fromStdString("txt検討前壁(" + std::to_string(i) + ")")), positions[i]) << i;
}

// A case saved with position ① blank opens with its positions as saved,
// and its calculation moves them up with their bars, as typed ones move.
TEST_P(PositionBars, ACaseSavedWithAGapOpensAsSavedAndItsCalculationMovesItsPositions) {
  OpenWholeCase();
  ShowPage(5);
  const std::map<std::string, std::string> before = Shown();
  ShowPage(3);
  Enter("txt検討前壁(0)", "");
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(Messages(), std::vector<std::string>{});

  OpenWholeCase();
  ShowPage(5);
  EXPECT_EQ(B().検討前壁(0), NV);
  EXPECT_EQ(B().前壁鉄筋ピッチ(1), kPitches[1]);
  EXPECT_EQ(Text(QString::fromStdString(View().pitches[0] + "(1)")).toStdString(), std::to_string(kPitches[1]));
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  ShowPage(5);
  EXPECT_EQ(Shown(), MovedUp(before));
  EXPECT_EQ(B().検討前壁(0), 1.5);
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), kPitches[1]);
  EXPECT_EQ(Session::CurrentCase().FrontWallBarPitch[0][0], kPitches[1]);
  EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], kKinds[1]);
}

// The counterfort tab of one method: its grids, the columns of sections
// Ａ, Ｂ and Ｃ in each, and the kind and count boxes of each section (the
// limit-state boxes twice, over the normal and the seismic columns).
struct CounterfortView {
  int tab;
  std::string kinds, counts;
  int boxesPerSection;
  std::vector<std::pair<std::string, std::vector<std::vector<int>>>> grids;
};
const CounterfortView kCounterfortAllowable = {3, "txt扶壁鉄筋種別", "txt扶壁鉄筋本数", 3, {{"grd鉄筋計算(3)", {{1}, {2}, {3}}}}};
const CounterfortView kCounterfortLimitState = {
    5, "txtFlexLimitState_FhkS", "txtFlexLimitState_Fhk", 6, {{"GAM_fhk", {{1, 4}, {2, 5}, {3, 6}}}, {"GBM_fhk", {{1}, {2}, {3}}}}};

// Parameters: the method, and FGaiSw (the counterfort's loads taken down to
// the top of the base slab, 0, or to its underside, 1, which carries the
// moment of every section above across the slab down to the foot Ａ).
class CounterfortSections : public CaseFileFixture,
                            public testing::WithParamInterface<std::tuple<std::int16_t, std::int16_t>> {
 protected:
  using QTextList = std::vector<QString>;

  void BuildCase() override {
    BuildBarsCase(std::get<0>(GetParam()));
    B().SetFGaiSw(std::get<1>(GetParam()));
  }

  const CounterfortView& Counterfort() const { return std::get<0>(GetParam()) == 0 ? kCounterfortAllowable : kCounterfortLimitState; }
  FlexGrid& Grid(const std::string& name) { return *Find<FlexGrid>(QString::fromStdString(name)); }

  void ShowCounterfortTab() {
    ShowPage(5);
    Pages().TabSetOf(5)->SetTab(Counterfort().tab);
    GuiSupport::ProcessEvents();
  }

  // The cells of section s's columns, top to bottom, column after column.
  std::vector<std::string> Column(int s) {
    std::vector<std::string> cells;
    for (const auto& [name, sections] : Counterfort().grids) {
      FlexGrid& g = Grid(name);
      for (int c : sections[s])
        for (int r = g.FixedRows(); r < g.Rows(); ++r) cells.push_back(g.TextMatrix(r, c).toStdString());
    }
    return cells;
  }

  // Section s's boxes: their texts, and whether they are shown.
  QTextList BoxTexts(int s) {
    QTextList texts;
    for (int i = 0; i < Counterfort().boxesPerSection; ++i) {
      const int box = i % 3 + 3 * s + 9 * (i / 3);
      for (const std::string& a : {Counterfort().kinds, Counterfort().counts})
        texts.push_back(Text(QString::fromStdString(a + "(" + std::to_string(box) + ")")).trimmed());
    }
    return texts;
  }
  bool BoxesShown(int s) {
    bool shown = true, hidden = true;
    for (int i = 0; i < Counterfort().boxesPerSection; ++i) {
      const int box = i % 3 + 3 * s + 9 * (i / 3);
      for (const std::string& a : {Counterfort().kinds, Counterfort().counts}) {
        const bool visible = !Box(QString::fromStdString(a + "(" + std::to_string(box) + ")"))->isHidden();
        shown = shown && visible;
        hidden = hidden && !visible;
      }
    }
    EXPECT_TRUE(shown || hidden) << "section " << s << " partly shown";
    return shown;
  }
  static bool AllEmpty(const std::vector<std::string>& cells) {
    for (const std::string& c : cells)
      if (!QString::fromStdString(c).trimmed().isEmpty()) return false;
    return true;
  }
};

// Counterfort section ⑤ left blank under an entered ⑥: as typed, ⑤'s
// column is empty and its boxes hidden with their bars kept, ⑥'s column
// shows ⑥ at its height with its own bars; the calculation moves ⑥ up to
// ⑤ with its bars, and the page then shows in ⑤'s place what it showed for
// ⑥ (the section and the bars are the same), and the foot Ａ as before:
// with or without ⑤, the moment of the loads above ⑥ reaches Ａ the same.
TEST_P(CounterfortSections, ABlankFifthSectionHasAnEmptyColumnUntilTheCalculationMovesTheSixthUp) {
  OpenWholeCase();
  ShowPage(3);
  Enter("txt検討扶壁(0)", "");
  ShowCounterfortTab();
  ASSERT_EQ(B().検討扶壁(0), NV);
  ASSERT_EQ(B().検討扶壁(1), 3.0);
  ASSERT_TRUE(W().tlbMain->ButtonEnabled(W().tlbMain->IndexOf("Cal")));

  const std::vector<std::string> foot = Column(0);
  const std::vector<std::string> sixth = Column(2);
  const QTextList fifthBars = BoxTexts(1);
  const QTextList sixthBars = BoxTexts(2);
  EXPECT_FALSE(AllEmpty(foot));
  EXPECT_TRUE(AllEmpty(Column(1)));
  EXPECT_FALSE(AllEmpty(sixth));
  EXPECT_TRUE(BoxesShown(0));
  EXPECT_FALSE(BoxesShown(1));
  EXPECT_TRUE(BoxesShown(2));
  // The bars stay where they were typed: ⑤'s 4 D25 in its hidden boxes,
  // ⑥'s 5 D19 over its column.
  EXPECT_EQ(fifthBars.at(0), "25");
  EXPECT_EQ(fifthBars.at(1), "4");
  EXPECT_EQ(sixthBars.at(0), "19");
  EXPECT_EQ(sixthBars.at(1), "5");

  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  EXPECT_EQ(B().検討扶壁(0), 3.0);
  EXPECT_EQ(B().検討扶壁(1), NV);
  ShowCounterfortTab();
  EXPECT_EQ(Column(0), foot);
  EXPECT_EQ(Column(1), sixth);
  EXPECT_TRUE(AllEmpty(Column(2)));
  EXPECT_TRUE(BoxesShown(1));
  EXPECT_FALSE(BoxesShown(2));
  EXPECT_EQ(BoxTexts(1), sixthBars);
  EXPECT_EQ(BoxTexts(2), fifthBars);
}

INSTANTIATE_TEST_SUITE_P(BothMethods, CounterfortSections,
                         testing::Combine(testing::Values<std::int16_t>(0, 1), testing::Values<std::int16_t>(0, 1)),
                         [](const testing::TestParamInfo<std::tuple<std::int16_t, std::int16_t>>& i) {
                           return std::string(std::get<0>(i.param) == 0 ? "Allowable" : "LimitState") +
                                  (std::get<1>(i.param) == 0 ? "_ToSlabTop" : "_ToSlabUnderside");
                         });

INSTANTIATE_TEST_SUITE_P(BothMethods, PositionBars, testing::Values(0, 1),
                         [](const testing::TestParamInfo<std::int16_t>& i) {
                           return i.param == 0 ? "Allowable" : "LimitState";
                         });

}  // namespace
