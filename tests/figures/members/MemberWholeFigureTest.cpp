// Whole figures of the footing, counterfort, base-slab and front-wall
// chapters, drawn as the chapters draw them, compared record by record with
// the records worked out independently (worked/worked_members.py) from the
// figure rules and the fixture values set here.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "design/DesignCase.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"
#include "figures/members/FootingSketches.h"
#include "figures/members/FootingLoadDiagrams.h"
#include "figures/members/CounterfortSketches.h"
#include "figures/members/FrontWallCase.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "limitstate/LimitStateResults.h"
#include "printfile/ReportFiles.h"
#include "reports/FrontWallChapter.h"
#include "reports/BaseSlabChapter.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "support/TestLastRun.h"
#include "support/FootingPoints.h"

namespace {

constexpr double kNone = Numerics::NoValue;
const std::filesystem::path kWorked = std::filesystem::path(__FILE__).parent_path() / "worked";

std::vector<std::string> WorkedLines(const std::string& name) { return ::WorkedLines(kWorked / name); }

// "fuc0_root VT_402a width 1000.0" -> widths["fuc0_root VT_402a"].
std::map<std::string, double> Widths() {
  std::map<std::string, double> widths;
  for (const std::string& line : WorkedLines("summary.txt")) {
    std::istringstream in(line);
    std::string caseName, figure, word;
    double value = 0;
    in >> caseName >> figure >> word >> value;
    widths[caseName + " " + figure] = value;
  }
  return widths;
}

struct Reaction {
  std::int32_t key;
  double toe, end, width;
};

struct FootingCase {
  const char* name;
  std::int16_t shape, ssw, pattern;
  bool consider;
  std::vector<Reaction> reactions;
  double uplift[2], upliftLimitState[2];
  bool considerLimitState;
  double posX[3], loadSelf[2], loadUlt[3][2], loadSrv[3];
  double room;  // room above the baseline of the combined-load diagram
};

class MemberWholeFigureTest : public BlockFigureFixture {
 protected:
  // Draws into the named figure file with its caption and size and
  // compares the whole file with the worked one.
  void ExpectFigure(const std::string& worked, const std::string& name, const std::string& caption,
                    std::int16_t w, std::int16_t h, const std::function<void(ReportFiles::OutputFile&)>& draw) {
    auto file = ReportFiles::OpenFigureFile(name, caption, w, h);
    draw(file);
    file.Close();
    ExpectFile(worked, name);
  }

  // Compares the whole figure file name, its caption and size lines
  // included, with the worked one.
  void ExpectFile(const std::string& worked, const std::string& name) {
    const std::vector<std::string> expected = WorkedLines(worked + ".txt");
    ASSERT_GT(expected.size(), 2u) << worked;
    const auto actual = TextFile::ReadLines(Session::PrintFolder / name);
    ASSERT_TRUE(actual) << name;
    for (size_t i = 0; i < expected.size() && i < actual->size(); ++i)
      ASSERT_EQ((*actual)[i], expected[i]) << worked << " line " << i + 1;
    EXPECT_EQ(actual->size(), expected.size()) << worked;
  }

  void SetFooting(const FootingCase& c) {
    BlockDims d;
    d.shape = c.shape;
    SetBlock(d);
    DesignCase& b = Block();
    b.Set単重(単重項目::鉄筋コンクリート, 24.5);
    b.Set単重(単重項目::海水, 10.1);
    b.Set形状標高(形状標高項目::ブロック据付高, -3.0);
    b.SetFcgSsw(c.ssw);
    b.Set検討パターン(c.pattern);
    b.Set揚圧力考慮(c.consider);
    b.Set限界状態揚圧力考慮(c.considerLimitState);
    for (const Reaction& r : c.reactions) {
      b.Set荷重地盤反力(地盤反力項目::前端強度, r.key, r.toe);
      b.Set荷重地盤反力(地盤反力項目::後端強度, r.key, r.end);
      b.Set荷重地盤反力(地盤反力項目::接地長, r.key, r.width);
    }
    for (std::int32_t i = 0; i < 2; ++i) {
      b.Set荷重揚圧力(static_cast<揚圧力項目>(i), c.uplift[i]);
      b.Set限界状態荷重揚圧力(static_cast<揚圧力項目>(i), c.upliftLimitState[i]);
    }
    for (int p = 0; p < 3; ++p) {
      FootingPointAt(LastResults().footing, p).x = c.posX[p];
      for (int k = 0; k < 2; ++k) FootingPointAt(LastResults().footing, p).load.ultimate[k] = c.loadUlt[p][k];
      FootingPointAt(LastResults().footing, p).load.service = c.loadSrv[p];
    }
    LastResults().footing.tip.selfWeight = c.loadSelf[0];
    LastResults().footing.root.selfWeight = c.loadSelf[1];
  }
};

// The footing pages of both methods: the cross-section with the load
// diagrams under it, for each load case.
class FootingPages : public MemberWholeFigureTest, public ::testing::WithParamInterface<FootingCase> {};

TEST_P(FootingPages, RecordByRecord) {
  const FootingCase& c = GetParam();
  SetFooting(c);
  DesignCase& b = Block();
  const auto widths = Widths();
  const std::string n = c.name;
  const double L = b.寸法(寸法項目::全奥行);
  const double H0 = b.形状標高(形状標高項目::ブロック天端高) - b.据付高();
  const double m = b.荷重地盤max();
  const int cases = c.pattern == 0 ? 1 : 2;
  for (std::int16_t j = 0; j < cases; ++j) {
    const std::int32_t key = j == 0 ? 16 : (c.pattern == 2 ? 64 : 32);
    // The second case by its name: 引き波時 in the pull-back pattern.
    const std::string caption = j == 0            ? "フーチングの設計 設計荷重 常時"
                                : c.pattern == 2 ? "フーチングの設計 設計荷重 引き波時"
                                                 : "フーチングの設計 設計荷重 地震時";
    const std::string vt = j == 0 ? "VT_402a" : "VT_402b";
    ExpectFigure(n + "_" + vt, vt + ".PZK", caption, 40, 20, [&](ReportFiles::OutputFile& f) {
      PlanePoint P{200, 500};
      const double w = BlockViews::DrawSectionView(Session::CurrentCase(), f, P, 1000, 1000, PlaneRect(0, H0, L, 0), 4, 0x201).depthWidth;
      EXPECT_NEAR(w, widths.at(n + " " + vt), 1e-9);
      P.x = P.x + 1000 - w;
      P.y = 2200;
      FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, P, w, 700, PlaneRect(0, 0, L, m), key);
      P.y = 3200;
      PlaneRect slid(0, m, L, 0);
      FootingLoadDiagrams::DrawFootingSelfWeight(Session::CurrentCase(), f, P, w, 700, slid, key);
      P.y = 4200;
      if (c.pattern == 2 && c.consider && key != 16) {
        FootingLoadDiagrams::DrawFootingUplift(Session::CurrentCase(), f, P, w, 700, PlaneRect(0, 0, L, m), key);
        P.y = 5000;
      }
      FootingLoadDiagrams::DrawFootingCombinedLoad(Session::CurrentCase(), f, P, w, 700, PlaneRect(0, -c.room, L, m - c.room), key);
    });
    const std::string lg = j == 0 ? "LG_402A" : "LG_402B";
    ExpectFigure(n + "_" + lg, lg + ".PZK", caption, 40, 20, [&](ReportFiles::OutputFile& f) {
      PlanePoint P{200, 200};
      const double w = BlockViews::DrawSectionView(Session::CurrentCase(), f, P, 1000, 1000, PlaneRect(0, H0, L, 0), 4, 0x201).depthWidth;
      P.x = P.x + 1000 - w;
      P.y += 1600;
      PlaneRect R(0, m, L, 0);
      FootingLoadDiagrams::DrawFootingLoadDLimitState(LastResults(), f, P, w, 700, R, key);
      P.y += 900;
      R = PlaneRect(0, 0, L, m);
      FootingLoadDiagrams::DrawFootingReactionLimitState(Session::CurrentCase(), f, P, w, 700, R, key);
      if (c.considerLimitState && j == 0) {
        P.y += 900;
        FootingLoadDiagrams::DrawFootingUpliftLimitState(Session::CurrentCase(), f, P, w, 700, R, key);
      }
      P.y += 900;
      FootingLoadDiagrams::DrawFootingDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, P, w, 700, R, key, j, 0);
      if (j == 0) {
        P.y += 900;
        FootingLoadDiagrams::DrawFootingDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, P, w, 700, R, key, j, 1);
      }
    });
  }
  const std::string moments = "フーチング設計 曲げモーメント及びせん断図";
  ExpectFigure(n + "_VT_420", "VT_420.PZK", moments, 40, 15, [](ReportFiles::OutputFile& f) {
    FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 0}, 1200, 1200, PlaneRect(0, 1000, 1000, 0), 0);
  });
  ExpectFigure(n + "_LG_420", "LG_420.PZK", moments, 40, 15, [](ReportFiles::OutputFile& f) {
    FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 300}, 1000, 1000, PlaneRect(0, 1000, 1000, 0), 1);
  });
  ExpectFigure(n + "_VT_430", "VT_430.PZK", "フーチングの設計 応力度計算（凡例）", 40, 15, [](ReportFiles::OutputFile& f) {
    FootingSketches::DrawFootingSectionLegend(Session::CurrentCase(), f, PlanePoint{200, 100}, 1000, 1000, PlaneRect(0, 1000, 1000, 0));
  });
}

INSTANTIATE_TEST_SUITE_P(
    ShapesAndShearPositions, FootingPages,
    ::testing::Values(
        FootingCase{"fuc0_root", 0, 0, 1, false, {{16, 120, 40, kNone}, {32, 150, kNone, 3.2}}, {0, 0}, {30, 0},
                    true, {0, 1, 1}, {-4.32, -7.2}, {{110.5, 140.25}, {88.125, -12.5}, {88.125, -12.5}},
                    {100, 80, 80}, 20},
        FootingCase{"fuc0_half", 0, 1, 2, true, {{16, 80, 60, kNone}, {64, 100, 20, kNone}}, {120, 0.5}, {0, 0},
                    false, {0, 1, 0.75}, {-4.32, -7.2}, {{95, 101.5}, {70, 33.25}, {76.25, 50.3}},
                    {85, 62.5, 68.125}, 40},
        FootingCase{"fuc1_root", 1, 0, 0, false, {{16, 90, 0, 2.5}}, {0, 0}, {120, 0}, true, {0, 1, 1},
                    {-4.32, -4.32}, {{105, 0}, {60, 0}, {60, 0}}, {92, -8.5, -8.5}, 0},
        FootingCase{"fuc1_half", 1, 1, 2, false, {{16, 70, 30, kNone}, {64, 95, 15, kNone}}, {60, 1.5}, {0, 0},
                    false, {0, 1, 0.85}, {-4.32, -4.32}, {{80, 99}, {65, 77}, {67.25, 80.3}}, {71, 58, 59.95},
                    10}),
    [](const ::testing::TestParamInfo<FootingCase>& info) { return std::string(info.param.name); });

// The effective-height figure of the counterfort chapter: the
// cross-section with the check-section ranges and one counterfort overlay
// by the flag word, and the plan view with the counterfort dimensions.
struct CounterfortCase {
  const char* name;
  std::int16_t method;
  std::int32_t flags;
  std::int16_t standard, option;
};

class CounterfortHeights : public MemberWholeFigureTest, public ::testing::WithParamInterface<CounterfortCase> {};

TEST_P(CounterfortHeights, RecordByRecord) {
  const CounterfortCase& c = GetParam();
  BlockDims d;
  d.nfhk = 1;
  d.cfTop = 1.1;  // the back edge slopes 3 in 4 from the vertical
  SetBlock(d);
  DesignCase& b = Block();
  b.Set設計手法(c.method);
  b.Set設計基準仕様(c.standard);
  Session::CurrentCase().Installation().counterfortOption = c.option;
  b.Set検討扶壁(0, 1.0);
  b.Set検討扶壁(1, 1.8);
  b.Setかぶり(かぶり項目::扶壁有効かぶり1段目, 8);
  b.Setかぶり(かぶり項目::扶壁有効かぶり2段目, 12);
  b.Setかぶり(かぶり項目::扶壁有効かぶり3段目, 16);
  for (std::int16_t k = 0; k < 3; ++k) {
    b.Set扶壁鉄筋本数(k, 1, k == 1 ? 3 : 0);
    b.Set扶壁鉄筋本数(k, 2, 0);
    Session::CurrentCase().CounterfortBarCount[1][k] = k == 0 ? 2 : 0;
    Session::CurrentCase().CounterfortBarCount[2][k] = k == 2 ? 2 : 0;
  }
  // The engine's values of the normal case, cm.
  const double engine[3][4] = {{281.5, 254.5, 326.0, 262.0}, {246.0, 219.0, 288.0, 231.0},
                               {185.5, 158.5, 212.0, 172.5}};
  for (int k = 0; k < 3; ++k) {
    LastResults().counterforts.sections[k].bending[0].h = engine[k][0];
    LastResults().counterforts.sections[k].bending[0].d = engine[k][1];
    LastResults().counterforts.sections[k].bending[0].squareSection.length = engine[k][2];
    LastResults().counterforts.sections[k].bending[0].squareSection.depth = engine[k][3];
  }
  const auto widths = Widths();
  const double H = b.寸法(寸法項目::全高さ), L = b.寸法(寸法項目::全奥行);
  ExpectFigure(std::string("cf_") + c.name, "VT_529.PZK", "扶壁の設計 扶壁の有効高さ", 45, 49, [&](ReportFiles::OutputFile& f) {
    const BlockViews::SectionDrawn drawn =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{600, 700}, 1500, 1500, PlaneRect(0, H, L, 0), 1, c.flags,
                                    nullptr, &LastResults());
    EXPECT_NEAR(drawn.depthWidth, widths.at(std::string("cf ") + c.name), 1e-9);
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{600, c.method == 0 ? 3100.0 : 2900.0}, 1500, 1500, 10,
                             0x2001, drawn.scale);
  });
}

INSTANTIATE_TEST_SUITE_P(ThreeOverlaysBothMethods, CounterfortHeights,
                         ::testing::Values(CounterfortCase{"allowable_2001", 0, 0x2001, 1, 1},
                                           CounterfortCase{"allowable_4001", 0, 0x4001, 0, 0},
                                           CounterfortCase{"allowable_8001", 0, -32767, 1, 0},
                                           CounterfortCase{"limit_2001", 1, 0x2001, 1, 1},
                                           CounterfortCase{"limit_4001", 1, 0x4001, 0, 0},
                                           CounterfortCase{"limit_8001", 1, 0x8001, 1, 0}),
                         [](const ::testing::TestParamInfo<CounterfortCase>& info) {
                           return std::string(info.param.name);
                         });

// The counterfort sketches: the T-section legend and both flange widths.
TEST_F(MemberWholeFigureTest, CounterfortSketchesRecordByRecord) {
  BlockDims d;
  d.nfhk = 1;
  d.Tf = 0.4;
  d.Bb = 2.5;
  d.Ba = 0.6;
  SetBlock(d);
  const std::string caption = "扶壁の設計 応力度計算（凡例）";
  ExpectFigure("cf_VT_530", "VT_530.PZK", caption, 40, 15, [](ReportFiles::OutputFile& f) {
    CounterfortSketches::DrawCounterfortSectionLegend(f, PlanePoint{300, 300}, 1200, 1200, PlaneRect(0, 1000, 1000, 0));
  });
  ExpectFigure("cf_VT_526B1", "VT_526.PZK", caption, 40, 20, [](ReportFiles::OutputFile& f) {
    CounterfortSketches::DrawCounterfortFlangeWidthB1(Session::CurrentCase(), f, PlanePoint{300, 200}, 1500, 1200, PlaneRect(0, 1000, 1500, 0));
  });
  ExpectFigure("cf_VT_526Bw", "VT_526.PZK", caption, 40, 20, [](ReportFiles::OutputFile& f) {
    CounterfortSketches::DrawCounterfortFlangeWidthBw(Session::CurrentCase(), f, PlanePoint{300, 200}, 1500, 1200, PlaneRect(0, 1000, 1500, 0));
  });
}

// The design-load pages of the base slab and the front wall, each written
// by its chapter's own figure procedure into the file the chapter names.
enum class Page { Allowable, LimitState, FrontWall };

struct PageCase {
  const char* name = "";
  Page page = Page::Allowable;
  std::int16_t sections = 2, pattern = 0;
  bool consider = false;
  std::vector<Reaction> reactions = {};
  double uplift[2] = {};     // intensity, start (allowable stress or limit state)
  double surcharge[3] = {};  // W of the keys 16, 32, 64
  // The limit-state engine's arrays, normal case, filled by hand.
  double posX[4] = {}, dead[3] = {}, react[3] = {}, load[3] = {}, ult[4] = {}, srv[4] = {}, back[3] = {},
         friction[3] = {};
  double backEntered = 0, frictionEntered = 0;
  // The dynamic water of the seismic front wall: water level, seismic
  // coefficient and depth (none when the level is 0).
  double dynamic[3] = {};
};

class SlabAndWallPages : public MemberWholeFigureTest, public ::testing::WithParamInterface<PageCase> {
 protected:
  // One backfill layer on the slab, its surface from +1.0 at the front face
  // to +0.5 at the heel, R.W.L. -1.0, the block's underside at -3.5.
  void SetSlab(const PageCase& c) {
    BlockDims d;
    d.shape = 1;
    SetBlock(d);
    SetLevels();
    DesignCase& b = Block();
    b.Set設計手法(c.page == Page::LimitState ? 1 : 0);
    b.Set形状標高(形状標高項目::天端高, 1.0);
    b.Set形状標高(形状標高項目::盛土高, 0.5);
    b.Set形状標高(形状標高項目::ブロック据付高, -3.5);
    b.Set潮位(潮位項目::RWL, -1.0);
    b.Set土圧B層(false);
    b.Set土圧C層(false);
    b.SetBaseSlabSt(1);
    b.Set検討底盤(c.sections == 2 ? 0 : 1);
    b.Set検討パターン(c.pattern);
    const double gammas[4] = {24.0, 10.0, 18.0, 10.0};
    for (std::int32_t k = 0; k < 4; ++k) b.Set単重(static_cast<単重項目>(k + 1), gammas[k]);
    const std::int32_t keys[3] = {16, 32, 64};
    for (int k = 0; k < 3; ++k) b.Set上載荷重(keys[k], c.surcharge[k]);
    for (const Reaction& r : c.reactions) {
      b.Set荷重地盤反力(地盤反力項目::前端強度, r.key, r.toe);
      b.Set荷重地盤反力(地盤反力項目::後端強度, r.key, r.end);
      b.Set荷重地盤反力(地盤反力項目::接地長, r.key, r.width);
    }
    if (c.page == Page::Allowable) {
      b.Set揚圧力考慮(c.consider);
      for (std::int32_t i = 0; i < 2; ++i) b.Set荷重揚圧力(static_cast<揚圧力項目>(i), c.uplift[i]);
      return;
    }
    b.SetGnBaseSlab(0);
    b.SetK2007Sw(c.consider ? 1 : 0);
    b.Set限界状態揚圧力考慮(c.consider);
    for (std::int32_t i = 0; i < 2; ++i) b.Set限界状態荷重揚圧力(static_cast<揚圧力項目>(i), c.uplift[i]);
    b.Set底版背面土圧常時(c.backEntered);
    b.Set底版前壁摩擦力常時(c.frictionEntered);
    for (int p = 0; p < 4; ++p) {
      LastResults().baseSlab.loadsAt[p].x = c.posX[p];
      LastResults().baseSlab.load[p].ultimate[0] = c.ult[p];
      LastResults().baseSlab.load[p].service = c.srv[p];
    }
    for (int p = 0; p < 3; ++p) {
      LastResults().baseSlab.SlabLayers.DeadLoad[p][0] = c.dead[p];
      LastResults().baseSlab.loadsAt[p].groundReaction[0] = c.react[p];
      LastResults().baseSlab.loadsAt[p].surcharge[0] = c.load[p];
      LastResults().baseSlab.loadsAt[p].backPressure[0] = c.back[p];
      LastResults().baseSlab.loadsAt[p].friction[0] = c.friction[p];
    }
  }

  // The front wall of FrontWallCase on a block 7.0 high.
  void SetWall(const PageCase& c) {
    BlockDims d;
    d.shape = 1;
    d.H = 7.0;
    SetBlock(d);
    SetLevels();
    FrontWallCase(c.pattern, c.consider);
    if (c.dynamic[0] == 0) return;
    DesignCase& b = Block();
    b.SetDsSw(1);
    b.SetDsLv(c.dynamic[0]);
    b.SetDsKh(c.dynamic[1]);
    b.SetDsHH(c.dynamic[2]);
    b.Set単重(単重項目::海水, 10.0);
  }
};

TEST_P(SlabAndWallPages, RecordByRecord) {
  const PageCase& c = GetParam();
  const std::string n = c.name;
  if (c.page == Page::FrontWall) {
    SetWall(c);
    for (std::int16_t i = 0; i < 2; ++i) {
      ReportFiles::Run run;
      FrontWallChapter::DrawLoadPage(run, Session::CurrentCase(), i);
      const std::string name = i == 0 ? "VT_202A" : "VT_202B";
      ExpectFile(n + "_" + name, name + ".PZK");
    }
    return;
  }
  SetSlab(c);
  if (c.page == Page::LimitState) {
    SlabLayerLoads layers = LastResults().baseSlab.SlabLayers;
    ReportFiles::Run run;
    BaseSlabChapterLimitState::DrawLoadPages(run, Session::CurrentCase(), LastResults(), 0, 16, layers);
    ExpectFile(n + "_LG_302A", "LG_302A.PZK");
    if (c.consider) ExpectFile(n + "_LG_302C", "LG_302C.PZK");
    return;
  }
  const std::int32_t second = c.pattern == 1 ? 32 : 64;
  const SlabLayerLoads layers;
  ReportFiles::Run run;
  BaseSlabChapter::DrawLoadPage(run, Session::CurrentCase(), 0, 16, layers);
  ExpectFile(n + "_VT_302a", "VT_302a.PZK");
  if (c.pattern == 0) return;
  BaseSlabChapter::DrawLoadPage(run, Session::CurrentCase(), 1, second, layers);
  ExpectFile(n + "_VT_302b", "VT_302b.PZK");
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SlabAndWallPages,
    ::testing::Values(
        // Three sections, normal and seismic: a trapezoidal reaction whose
        // combined load changes its sign, then a triangular one.
        PageCase{"slab3_seismic", Page::Allowable, 3, 1, false, {{16, 150, 60, kNone}, {32, 180, kNone, 3.2}},
                 {0, 0}, {10, 5, 0}},
        // Two sections, wave pull-back with the uplift, both reactions
        // triangles.
        PageCase{"slab2_pullback", Page::Allowable, 2, 2, true, {{16, 120, kNone, 3.6}, {64, 140, kNone, 2.5}},
                 {25, 1.0}, {10, 0, 5}},
        // Two sections, the normal case alone: a reaction of 1200 whose
        // label at the sea-side end is wider than its mask.
        PageCase{"slab2_wide", Page::Allowable, 2, 0, false, {{16, 1200, kNone, 3.0}}, {0, 0}, {10, 0, 0}},
        // Limit state, two sections, older standard: a triangular reaction
        // whose design loads cross the axis.
        PageCase{"lg2", Page::LimitState, 2, 0, false, {{16, 100, kNone, 3.0}}, {0, 0}, {0, 0, 0},
                 {1.0, 4.0, 0, 3.0}, {-30, -40, 0}, {60, 0, 0}, {-10, -10, 0}, {-20, -40, 0, 10},
                 {-15, -25, 0, -5}, {0, 0, 0}, {0, 0, 0}, 0, 0},
        // Limit state, three sections, newer standard with the uplift: a
        // trapezoidal reaction.
        PageCase{"lg3", Page::LimitState, 3, 0, true, {{16, 100, 40, kNone}}, {20, 1.0}, {0, 0, 0},
                 {1.0, 2.5, 4.0, 4.0}, {-30, -35, -40}, {85, 62.5, 40}, {-10, -10, -10}, {30, 10, -20, -20},
                 {20, 5, -10, -10}, {0, -15, -30}, {40, 20, 0}, 30, 40},
        // Limit state, two sections, newer standard with the uplift: values
        // wider than their masks (reaction 1200, dead and design load -1000,
        // uplift 120 at the first section, back pressure 150 at the heel)
        // are written whole, sign included, and underlined to their length.
        PageCase{"lg2_wide", Page::LimitState, 2, 0, true, {{16, 1200, kNone, 3.0}}, {120, 1.0}, {0, 0, 0},
                 {1.0, 4.0, 0, 3.0}, {-1000, -40, 0}, {800, 0, 0}, {-10, -10, 0}, {-1000, -40, 0, 10},
                 {-15, -25, 0, -5}, {0, -150, 0}, {40, 0, 0}, 150, 40},
        // The front wall: seismic without and with dynamic water (level
        // +3.0, kh 0.2, depth 10), pull-back with and without residual
        // water.
        PageCase{"wall_seismic", Page::FrontWall, 2, 1, false},
        PageCase{.name = "wall_dynamic", .page = Page::FrontWall, .pattern = 1, .dynamic = {3.0, 0.2, 10.0}},
        PageCase{"wall_pullback", Page::FrontWall, 2, 2, true},
        PageCase{"wall_pullback_dry", Page::FrontWall, 2, 2, false}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace
