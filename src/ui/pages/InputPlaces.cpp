#include "ui/pages/InputPlaces.h"

#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/LoadGrids.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageState.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageHangingBars.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagePositions.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageReinforcementLimitState.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/TypedInput.h"

namespace InputPlaces {

namespace {

// A place: page, tab and the control; a grid cell places its editor first.
struct Place {
  int page = -1, tab = 0;
  QWidget* control = nullptr;
  std::function<void()> placeEditor;
};

using LoadGrids::Grid;

// A cell of a load grid: the grid (index 1 the second case's of a pair),
// its row and column, the fixed ones counted.
struct LoadCell {
  Grid grid = Grid::EarthPressure;
  int index = 0, row = -1, col = -1;
};

// The cell of the load grids that feeds the member at its accessor
// indices (point i, load-case key); none for a member no grid holds.
std::optional<LoadCell> LoadCellOf(const std::string& member, int i, int key) {
  const bool level = key == LoadCase::kLevel1 || key == LoadCase::kLevel2;
  if (member == "荷重土圧") {
    // A primed row has no level cell of its own: its level is the row
    // above's, where it is typed.
    if (level && DesignCase::PrimedEarthPoint(i)) --i;
    return LoadCell{Grid::EarthPressure, key == LoadCase::kLevel1 || key == LoadCase::kNormal ? 0 : 1, i + 1, level ? 1 : 2};
  }
  if (member == "荷重残留水圧")
    return LoadCell{Grid::ResidualWater, key == LoadCase::kLevel1 || key == LoadCase::kIntensity1 ? 0 : 1, i + 1, level ? 1 : 2};
  if (member == "荷重引波圧") return LoadCell{Grid::PullBack, 0, i + 1, key == LoadCase::kLevel1 ? 1 : 2};
  if (member == "荷重地盤反力") return LoadCell{Grid::Reaction, 0, i + 1, key == LoadCase::kNormal ? 2 : 3};
  return std::nullopt;
}

// The cell on the load page, its editor placed over it first (the page is
// built when it was not).
Place LoadPlace(InputPages& f, const LoadCell& c) {
  PageLoads& l = *f.loads;
  const int tab = LoadGrids::TabOf(c.grid);
  switch (c.grid) {
    case Grid::EarthPressure:
      return Place{2, tab, l.txt荷重土圧cell[c.index], [&f, c] { PageState::Edit荷重土圧Cell(f, c.index, c.row, c.col); }};
    case Grid::ResidualWater:
      return Place{2, tab, l.txt荷重残留水圧cell[c.index], [&f, c] { PageState::Edit荷重残留水圧Cell(f, c.index, c.row, c.col); }};
    case Grid::PullBack:
      return Place{2, tab, l.txt荷重引波圧cell, [&f, c] { PageState::Edit荷重引波圧Cell(f, c.row, c.col); }};
    default:
      return Place{2, tab, l.txt荷重地盤反力cell, [&f, c] { PageState::Edit荷重地盤反力Cell(f, c.row, c.col); }};
  }
}

QWidget* First(OptionGroup* g) {
  for (int i = 0; i < g->Count(); ++i)
    if (g->Button(i)->isChecked()) return g->Button(i);
  return g->Button(0);
}

// An option group the page has shut (its chosen button would stay
// disabled with the page shown): its value set by another choice.
bool Shut(InputPages& f, int page, OptionGroup* g) { return !First(g)->isEnabledTo(f.TabSetOf(page)); }

// A factor box of the limit-state tab: state i, load case j (box 3 is the
// ultimate seismic value).
TextBox* Factor(const std::array<TextBox*, 4>& row, int i, int j) { return row.at(j == 1 ? 3 : i); }

using Finder = std::function<Place(InputPages&, int, int)>;

// Box i of an array; none outside it.
template <std::size_t N>
QWidget* At(const std::array<TextBox*, N>& boxes, int i) {
  return i >= 0 && i < static_cast<int>(N) ? boxes[static_cast<std::size_t>(i)] : nullptr;
}

// Page 5: the bar boxes of the method in use (the check reads that
// method's bars only), each on its member's tab; a place's first column,
// the normal case, under the limit-state method.
void BarPlaces(std::map<std::string, Finder>& t) {
  using Pick = QWidget* (*)(InputPages&, int, int);
  auto bar = [&t](const char* member, int tab, Pick pick) {
    t[member] = [tab, pick](InputPages& f, int i, int j) { return Place{5, tab, pick(f, i, j), {}}; };
  };
  // The allowable stress method: kinds by place and ①/②, pitches by place.
  bar("前壁鉄筋種別", 0, [](InputPages& f, int i, int k) { return At(f.rebar->txt前壁鉄筋種別, 2 * i + k); });
  bar("前壁鉄筋種別海側", 0, [](InputPages& f, int i, int k) { return At(f.rebar->txt前壁鉄筋種別, 8 + 2 * i + k); });
  bar("前壁鉄筋ピッチ", 0, [](InputPages& f, int i, int) { return At(f.rebar->txt前壁鉄筋ピッチ, i); });
  bar("前壁鉄筋ピッチ海側", 0, [](InputPages& f, int i, int) { return At(f.rebar->txt前壁鉄筋ピッチ, 4 + i); });
  bar("底盤鉄筋種別", 1, [](InputPages& f, int i, int k) { return At(f.rebar->txt底盤鉄筋種別, 2 * i + k); });
  bar("底盤鉄筋種別下側", 1, [](InputPages& f, int i, int k) { return At(f.rebar->txt底盤鉄筋種別, 6 + 2 * i + k); });
  bar("底盤鉄筋ピッチ", 1, [](InputPages& f, int i, int) { return At(f.rebar->txt底盤鉄筋ピッチ, i); });
  bar("底盤鉄筋ピッチ下側", 1, [](InputPages& f, int i, int) { return At(f.rebar->txt底盤鉄筋ピッチ, 3 + i); });
  bar("フーチング鉄筋種別", 2, [](InputPages& f, int k, int) { return At(f.rebar->txtフーチング鉄筋種別, k); });
  bar("フーチング鉄筋ピッチ", 2, [](InputPages& f, int, int) { return At(f.rebar->txtフーチング鉄筋ピッチ, 0); });
  bar("扶壁鉄筋種別", 3, [](InputPages& f, int i, int j) { return At(f.rebar->txt扶壁鉄筋種別, 3 * i + j); });
  bar("扶壁鉄筋本数", 3, [](InputPages& f, int i, int j) { return At(f.rebar->txt扶壁鉄筋本数, 3 * i + j); });
  bar("抜出鉄筋種別", 4, [](InputPages& f, int i, int k) { return At(f.rebar->txt抜出鉄筋種別, 2 * i + k); });
  bar("抜出鉄筋ピッチ", 4, [](InputPages& f, int i, int) { return At(f.rebar->txt抜出鉄筋ピッチ, i); });
  // The limit-state method: the slabs by place and side (the side's tab),
  // the counterfort by layer and section, the joints by joint.
  auto sided = [&t](const char* member, int firstTab, auto boxes, int per, int offset) {
    t[member] = [firstTab, boxes, per, offset](InputPages& f, int i, int side) {
      const auto& [land, sea] = boxes(f);
      return Place{5, firstTab + side, side == 0 ? At(*land, per * i + offset) : side == 1 ? At(*sea, per * i + offset) : nullptr, {}};
    };
  };
  auto frontWall = [](InputPages& f) { return std::pair{&f.rebarLimitState->txtFlexLimitState_FrontWallS, &f.rebarLimitState->txtFlexLimitState_FrontWallS2}; };
  auto frontWallP = [](InputPages& f) { return std::pair{&f.rebarLimitState->txtFlexLimitState_FrontWall, &f.rebarLimitState->txtFlexLimitState_FrontWall2}; };
  auto baseSlab = [](InputPages& f) { return std::pair{&f.rebarLimitState->txtFlexLimitState_BaseSlabS, &f.rebarLimitState->txtFlexLimitState_BaseSlabS2}; };
  auto baseSlabP = [](InputPages& f) { return std::pair{&f.rebarLimitState->txtFlexLimitState_BaseSlab, &f.rebarLimitState->txtFlexLimitState_BaseSlab2}; };
  sided("FrontWallBarKind1", 0, frontWall, 2, 0);
  sided("FrontWallBarKind2", 0, frontWall, 2, 1);
  sided("FrontWallBarPitch", 0, frontWallP, 1, 0);
  sided("BaseSlabBarKind1", 2, baseSlab, 2, 0);
  sided("BaseSlabBarKind2", 2, baseSlab, 2, 1);
  sided("BaseSlabBarPitch", 2, baseSlabP, 1, 0);
  bar("FootingBarKind1", 4, [](InputPages& f, int, int) { return At(f.rebarLimitState->txtFlexLimitState_FootingS, 0); });
  bar("FootingBarKind2", 4, [](InputPages& f, int, int) { return At(f.rebarLimitState->txtFlexLimitState_FootingS, 1); });
  bar("FootingBarPitch", 4, [](InputPages& f, int, int) { return At(f.rebarLimitState->txtFlexLimitState_Footing, 0); });
  bar("CounterfortBarKind", 5, [](InputPages& f, int layer, int section) {
    return layer >= 0 && layer < 3 ? At(f.rebarLimitState->txtFlexLimitState_CounterfortS, 3 * section + layer) : nullptr;
  });
  bar("CounterfortBarCount", 5, [](InputPages& f, int layer, int section) {
    return layer >= 0 && layer < 3 ? At(f.rebarLimitState->txtFlexLimitState_Counterfort, 3 * section + layer) : nullptr;
  });
  bar("JointBarKind", 6, [](InputPages& f, int i, int) { return At(f.rebarLimitState->txtFlexLimitState_PullOutS, 2 * i); });
  bar("JointBarPitch", 6, [](InputPages& f, int i, int) { return At(f.rebarLimitState->txtFlexLimitState_PullOut, 2 * i); });
}

// The places by member, and the members whose place is on the loads page.
struct Places {
  std::map<std::string, Finder> finders;
  std::set<std::string> onLoadsPage;
};

const Places& Table() {
  static const Places table = [] {
    Places all;
    std::map<std::string, Finder>& t = all.finders;
    auto box = [](int page, int tab, auto pick) {
      return [page, tab, pick](InputPages& f, int i, int j) { return Place{page, tab, pick(f, i, j), {}}; };
    };
    // Page 0, tab 0.
    t["形状標高"] = box(0, 0, [](InputPages& f, int key, int) -> QWidget* {
      static const int levelKey[5] = {0, 3, 1, 4, 5};
      for (int i = 0; i < 5; ++i)
        if (levelKey[i] == key) return f.conditions->txt形状標高[i];
      return nullptr;
    });
    t["潮位"] = box(0, 0, [](InputPages& f, int i, int) -> QWidget* {
      PageConditions& c = *f.conditions;
      return i == 0 ? c.txt潮位HWL : i == 1 ? c.txt潮位LWL : i == 2 ? c.txt潮位RWL : nullptr;
    });
    auto option = [&](const char* member, int page, int tab, OptionGroup* (*group)(InputPages&)) {
      t[member] = [=](InputPages& f, int, int) { return Place{page, tab, First(group(f)), {}}; };
    };
    option("設計基準仕様", 0, 0, [](InputPages& f) { return f.conditions->opt設計基準; });
    // The limit-state method sets the pattern itself, its options shut:
    // the method's option, chosen again, puts it right.
    t["検討パターン"] = [](InputPages& f, int, int) {
      PageConditions& c = *f.conditions;
      return Place{0, 0, First(Shut(f, 0, c.opt検討パターン) ? c.opt設計手法 : c.opt検討パターン), {}};
    };
    option("DsSw", 0, 0, [](InputPages& f) { return f.conditions->opt_dsu; });
    option("設計手法", 0, 0, [](InputPages& f) { return f.conditions->opt設計手法; });
    option("丸めSw", 0, 0, [](InputPages& f) { return f.conditions->Opt丸め; });
    t["K2007Sw"] = box(0, 0, [](InputPages& f, int, int) -> QWidget* { return f.conditions->ChkK2007; });
    // Page 0, tab 1.
    t["単重"] = box(0, 1, [](InputPages& f, int i, int) -> QWidget* {
      PageConditions::Tab2& c = *f.conditions->tab2;
      if (i == 0) return c.txt単重無筋コンクリ;
      if (i == 1) return c.txt単重鉄筋コンクリ;
      if (i == 2) return c.txt単重海水;
      return i >= 3 && i < 12 ? c.txt単重土砂[i - 3] : nullptr;
    });
    t["許容応力度"] = box(0, 1, [](InputPages& f, int i, int) -> QWidget* {
      PageConditions::Tab2& c = *f.conditions->tab2;
      TextBox* const boxes[7] = {c.txt許容コンクリ設計強度, c.txt許容コンクリ曲げ, c.txt許容コンクリせん断,
                                 c.txt許容コンクリ付着,     c.txt許容鉄筋1引張,   c.txt許容鉄筋2引張,
                                 c.txt許容鉄筋2せん断};
      return i >= 0 && i < 7 ? boxes[i] : nullptr;
    });
    t["かぶり"] = box(0, 1, [](InputPages& f, int i, int) -> QWidget* {
      PageConditions::Tab2& c = *f.conditions->tab2;
      TextBox* const boxes[12] = {c.txtかぶり前壁外, c.txtかぶり前壁内, c.txtかぶり底盤上, c.txtかぶり底盤下,
                                  c.txtかぶりフーチング上, c.txtかぶりフーチング下, c.txtかぶり扶壁[0],
                                  c.txtかぶり扶壁[1], c.txtかぶり扶壁[2], c.txtかぶり扶壁[3], c.Txt扶壁[0],
                                  c.Txt扶壁[1]};
      return i >= 0 && i < 12 ? boxes[i] : nullptr;
    });
    t["上載荷重"] = box(0, 1, [](InputPages& f, int key, int) -> QWidget* {
      return f.conditions->tab2->txt上載荷重[key == LoadCase::kNormal ? 0 : key == LoadCase::kSeismic ? 1 : 2];
    });
    t["けん引力"] = box(0, 1, [](InputPages& f, int, int) -> QWidget* { return f.conditions->tab2->txtけん引力; });
    t["けん引位置"] = box(0, 1, [](InputPages& f, int, int) -> QWidget* { return f.conditions->tab2->txtけん引位置; });
    const std::pair<const char*, int> materials[] = {{"Fck", 0}, {"Ec", 1}, {"Fyk1", 3}, {"Es", 4}, {"Fyk2", 6}};
    for (const auto& [member, i] : materials) {
      const int k = i;
      t[member] = box(0, 1, [k](InputPages& f, int, int) -> QWidget* { return f.conditions->tab2->txtTokusei[k]; });
    }
    t["鉄筋Type"] = box(0, 1, [](InputPages& f, int i, int) -> QWidget* { return At(f.conditions->tab2->txt鉄筋, i); });
    t["STnm"] = box(0, 1, [](InputPages& f, int i, int) -> QWidget* {
      return i == 0 || i == 1 ? f.conditions->tab2->txtTokusei[i == 0 ? 2 : 5] : nullptr;
    });
    t["Wlim"] = box(0, 1, [](InputPages& f, int i, int) -> QWidget* { return f.conditions->tab2->txtWlim[i == 1 ? 1 : 0]; });
    option("吊筋降伏強度Sw", 0, 1, [](InputPages& f) { return f.conditions->tab2->Opt_吊筋降伏強度; });
    // Page 0, tab 2: the factors, and the chloride details behind their button.
    using Tab3 = PageConditions::Tab3;
    using Row = std::array<TextBox*, 4> Tab3::*;
    const std::pair<const char*, Row> factors[] = {{"GmC", &Tab3::concreteFactorBoxes},
                                                   {"GmS", &Tab3::steelFactorBoxes},
                                                   {"GfD", &Tab3::earthPressureFactorBoxes},
                                                   {"GfS", &Tab3::residualWaterFactorBoxes},
                                                   {"GfJ", &Tab3::selfWeightFactorBoxes},
                                                   {"GfH", &Tab3::slabReactionFactorBoxes},
                                                   {"GfW", &Tab3::surchargeFactorBoxes},
                                                   {"GfK", &Tab3::tractionFactorBoxes},
                                                   {"GfF", &Tab3::hydrostaticFactorBoxes},
                                                   {"GbA", &Tab3::bendingCapacityFactorBoxes},
                                                   {"GbC", &Tab3::shearCapacityFactorBoxes},
                                                   {"GiA", &Tab3::structureFactorBoxes},
                                                   {"GfDv", &Tab3::backEarthPressureFactorBoxes},
                                                   {"GfDf", &Tab3::wallFrictionFactorBoxes}};
    for (const auto& [member, row] : factors) {
      const Row r = row;
      t[member] = box(0, 2, [r](InputPages& f, int i, int j) -> QWidget* { return Factor((*f.conditions->tab3).*r, i, j); });
    }
    t["GfDs"] = box(0, 2, [](InputPages& f, int i, int j) -> QWidget* {
      return f.conditions->tab3->dynamicWaterFactorBoxes[j == 1 ? 0 : i];
    });
    t["GbB"] = box(0, 2, [](InputPages& f, int i, int) -> QWidget* {
      return f.conditions->tab3->axialCompressionFactorBoxes.at(i < 0 ? 0 : i);
    });
    t["GfPu"] = box(0, 0, [](InputPages& f, int i, int j) -> QWidget* { return Factor(f.conditions->upliftFactorBoxes, i, j); });
    t["限界状態荷重揚圧力"] = box(0, 0, [](InputPages& f, int i, int) -> QWidget* {
      return i == 1 ? f.conditions->txt限界状態荷重揚圧力距離 : f.conditions->txt限界状態荷重揚圧力強度;
    });
    t["扶壁二枚単純ばりSw"] = box(0, 0, [](InputPages& f, int, int) -> QWidget* { return f.conditions->chk扶壁二枚単純ばりSw; });
    option("SwGb", 0, 2, [](InputPages& f) { return f.conditions->tab3->seismicMemberFactorOptions; });
    option("GnTei", 0, 2, [](InputPages& f) { return f.conditions->tab3->baseSlabLoadOptions; });
    option("示方Sw", 0, 2, [](InputPages& f) { return f.conditions->tab3->chlorideCheckOptions; });
    for (const char* member : {"Clim", "Gcl", "C0", "T_", "Dk", "D0"})
      t[member] = box(0, 2, [](InputPages& f, int, int) -> QWidget* { return f.conditions->tab3->chlorideDetailButton; });
    // Page 1.
    t["寸法"] = box(1, 0, [](InputPages& f, int item, int) -> QWidget* {
      PageShape& s = *f.shape;
      const std::map<int, TextBox*> boxes = {
          {1, s.txt寸法全高さ},       {0, s.txt寸法全巾},         {2, s.txt寸法底盤厚},
          {12, s.txt寸法扶壁厚},      {4, s.txt寸法底版奥行},     {5, s.txt寸法前壁厚},
          {13, s.txt寸法ハンチ厚},    {14, s.txt寸法扶壁頂長},    {15, s.txt寸法扶壁背高},
          {7, s.txt寸法フーチング長}, {8, s.txt寸法フーチング厚}, {9, s.txt寸法フーチングハンチ},
          {16, s.txtCounterfortL},            {17, s.txtCounterfortA},            {10, s.txt寸法前壁水平距離},
          {11, s.txt寸法前壁鉛直部高}};
      const auto it = boxes.find(item);
      return it == boxes.end() ? nullptr : it->second;
    });
    option("形状種類", 1, 0, [](InputPages& f) { return f.shape->opt形状種類; });
    option("NFhk", 1, 0, [](InputPages& f) { return f.shape->opt扶壁数; });
    // Page 2: the grids' cells (row i + 1) and the boxes.
    const std::map<std::string, Finder> beforeLoads = t;
    for (const char* member : {"荷重土圧", "荷重残留水圧", "荷重引波圧", "荷重地盤反力"}) {
      const std::string m = member;
      t[m] = [m](InputPages& f, int i, int key) { return LoadPlace(f, *LoadCellOf(m, i, key)); };
    }
    t["荷重土圧数"] = box(2, 0, [](InputPages& f, int p, int) -> QWidget* { return f.loads->txt荷重土圧層数[p == 1 ? 1 : 0]; });
    t["荷重揚圧力"] = box(2, 4, [](InputPages& f, int i, int) -> QWidget* {
      return i == 1 ? f.loads->txt荷重揚圧力距離 : f.loads->txt荷重揚圧力強度;
    });
    t["DsLv"] = box(2, 5, [](InputPages& f, int, int) -> QWidget* { return f.loads->txt_dsu[0]; });
    t["DsHH"] = box(2, 5, [](InputPages& f, int, int) -> QWidget* { return f.loads->txt_dsu[1]; });
    t["DsKh"] = box(2, 5, [](InputPages& f, int, int) -> QWidget* { return f.loads->txt_dsu[2]; });
    t["底版前壁摩擦力常時"] = box(2, 6, [](InputPages& f, int, int) -> QWidget* { return f.loads->txt底版前壁摩擦力常時; });
    t["底版前壁摩擦力地震"] = box(2, 6, [](InputPages& f, int, int) -> QWidget* { return f.loads->txt底版前壁摩擦力地震; });
    t["底版背面土圧常時"] = box(2, 6, [](InputPages& f, int, int) -> QWidget* { return f.loads->txt底版背面土圧常時; });
    t["底版背面土圧地震"] = box(2, 6, [](InputPages& f, int, int) -> QWidget* { return f.loads->txt底版背面土圧地震; });
    for (const auto& [member, finder] : t)
      if (!beforeLoads.contains(member)) all.onLoadsPage.insert(member);
    // Page 3.
    t["検討前壁"] = box(3, 0, [](InputPages& f, int i, int) -> QWidget* { return f.positions->txt検討前壁.at(i < 0 ? 0 : i); });
    t["検討扶壁"] = box(3, 0, [](InputPages& f, int i, int) -> QWidget* { return f.positions->txt検討扶壁.at(i < 0 ? 0 : i); });
    option("検討底盤", 3, 0, [](InputPages& f) { return f.positions->opt検討底盤; });
    option("TeiSt", 3, 0, [](InputPages& f) { return f.positions->optBaseSlabSt; });
    option("FcgSsw", 3, 0, [](InputPages& f) { return f.positions->optFcgSsw; });
    option("FhkDsw", 3, 0, [](InputPages& f) { return f.positions->optCounterfortDsw; });
    option("FGaiSw", 3, 0, [](InputPages& f) { return f.positions->opt_FGaiSw; });
    option("FhkBe", 3, 0, [](InputPages& f) { return f.positions->optCounterfortBeSW; });
    // Page 4.
    t["吊筋"] = box(4, 0, [](InputPages& f, int i, int) -> QWidget* {
      PageHangingBars& h = *f.hanging;
      TextBox* const boxes[4] = {h.txt吊筋l, h.txt吊筋b, h.txt吊筋h1, h.txt吊筋h2};
      return i >= 0 && i < 4 ? boxes[i] : nullptr;
    });
    t["吊筋k"] = box(4, 0, [](InputPages& f, int, int) -> QWidget* { return f.hanging->txt吊筋k; });
    t["吊筋t"] = box(4, 0, [](InputPages& f, int, int) -> QWidget* { return f.hanging->txt吊筋t; });
    t["吊筋Gb"] = box(4, 0, [](InputPages& f, int, int) -> QWidget* { return f.hanging->txt吊筋Gb; });
    t["吊筋Alf"] = box(4, 0, [](InputPages& f, int, int) -> QWidget* { return f.hanging->txt吊筋Alf; });
    t["吊筋γi"] = box(4, 0, [](InputPages& f, int, int) -> QWidget* { return f.hanging->txt吊筋γi; });
    t["吊筋γf"] = box(4, 0, [](InputPages& f, int, int) -> QWidget* { return f.hanging->txt吊筋γf; });
    // The hanging bars' options the shape and the count shut (the page
    // then sets them): the choice that opens them again.
    auto hanging = [&t](const char* member, OptionGroup* PageHangingBars::* group) {
      t[member] = [group](InputPages& f, int, int) {
        // As the page shows them for the case.
        SetHangingBarControls(f, f.Case());
        for (OptionGroup* g : {(*f.hanging).*group, f.hanging->opt吊筋数})
          if (!Shut(f, 4, g)) return Place{4, 0, First(g), {}};
        return Place{1, 0, First(f.shape->opt形状種類), {}};
      };
    };
    hanging("吊筋数", &PageHangingBars::opt吊筋数);
    hanging("吊筋状態", &PageHangingBars::Opt吊筋状態);
    hanging("吊筋Dptn", &PageHangingBars::opt吊筋Dptn);
    option("吊筋Gc", 4, 0, [](InputPages& f) { return f.hanging->OTuri; });
    BarPlaces(t);
    return all;
  }();
  return table;
}

}  // namespace

bool ShowInput(InputPages& f, const CheckInput& input) {
  const auto& finders = Table().finders;
  const auto it = finders.find(input.member);
  // The loads page, built on first use, is built by the switch to it, which
  // fills it once (a layer count it refuses is refused once); its control
  // is found after.
  const bool loadsShownFirst = Table().onLoadsPage.contains(input.member) && !f.loads.Built();
  if (loadsShownFirst) {
    PageState::CurrentPage = InputPage::None;
    f.ShowInputPage(InputPage::Loads, false);
  }
  const Place p = it == finders.end() ? Place{} : it->second(f, input.index1, input.index2);
  if (p.page < 0 || !p.control) {
    // A bar without a box of its own: the reinforcement page, which a case
    // refused for its bars alone keeps open, its boxes named in the
    // message.
    if (!InputCheck::OnReinforcementPage(input)) return false;
    PageState::CurrentPage = InputPage::None;
    f.ShowInputPage(InputPage::Reinforcement);
    return true;
  }
  // The page refreshed in full, also when it is shown already (the loads
  // page just built by the switch above is).
  if (!loadsShownFirst) {
    PageState::CurrentPage = InputPage::None;
    f.ShowInputPage(p.page, false);
  }
  f.TabSetOf(p.page)->SetTab(p.tab);
  if (p.placeEditor) p.placeEditor();
  p.control->setFocus(Qt::OtherFocusReason);
  if (auto* box = qobject_cast<TextBox*>(p.control)) box->selectAll();
  return true;
}

QString CellName(InputPages& f, const CheckInput& input) {
  const std::optional<LoadCell> c = LoadCellOf(input.member, input.index1, input.index2);
  if (!c) return {};
  // The grid as the page lays it out for the case and the conditions
  // chosen now (the second case's captions and the reaction's column),
  // whatever the page showed last, and whether or not it was ever built.
  const DesignCase& b = f.Case();
  const int changePoints =
      c->grid == Grid::EarthPressure
          ? std::min<int>(b.土圧荷重変化点数(static_cast<std::int16_t>(c->index)), DesignCase::kEarthPressureGridChangePoints)
          : 0;
  QStringList words = LoadGrids::CellHeadings(c->grid, c->index, c->row, c->col, changePoints, SecondLoadCase(f));
  if (words.isEmpty()) return {};
  words.prepend(f.sstRoot[InputPage::Loads]->TabCaption(LoadGrids::TabOf(c->grid)));
  return TypedInput::JoinedName(words);
}

}  // namespace InputPlaces
