// The physical range of each input, the names of the dimensions, and the
// orders and relations the inputs keep among themselves: what the input
// check holds every value of a case against.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/InputCheckRules.h"
#include "design/BarAmounts.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "base/BarTables.h"

namespace {

constexpr double kBlank = Numerics::NoValue;

bool Blank(double v) { return v == kBlank; }
// A length up to this (m) shows as 0.000 or 0.001 in its field: not
// entered.
bool LengthEntered(double v) { return v > 0.001; }

// A bound as an engineer writes it: 15, 0.3, 0.001.
std::string BoundText(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Which cells of a 3 x 2 factor table the safety-factor page has a box
// for. The fatigue row and the seismic serviceability cells have none; a
// data file may hold anything there, and a value the engineer cannot see
// or mend refuses nothing.
enum class FactorBoxes {
  Four,     // 終局常時, 使用限界, 終局地震時
  Normal,   // 終局常時, 使用限界 (no seismic box)
  Dynamic,  // 終局地震時, 使用限界 (the dynamic water pressure acts in the seismic case)
};
bool FactorCellShown(FactorBoxes boxes, int state, int loadCase) {
  if (state == 2 || (state == 1 && loadCase == 1)) return false;
  if (boxes == FactorBoxes::Normal) return loadCase == 0;
  if (boxes == FactorBoxes::Dynamic) return !(state == 0 && loadCase == 0);
  return true;
}

// A cell of a factor table as its page heads it.
const char* FactorCellName(int state, int loadCase) {
  if (state == 0) return loadCase == 0 ? "終局常時" : "終局地震時";
  return state == 1 ? "使用限界" : "疲労限界";
}

// The range of the factors of the hanging bars and of the chloride
// check's safety factor: a factor of the design lies near 1.
constexpr double kLeastFactor = 0.3;
constexpr double kMostFactor = 5.0;
// The members' partial factors (material, load, member) and the structure
// factor: the port standards set them between 1.0 and 1.3 (γc 1.3, γb up
// to 1.3, γf up to 1.2, γi 1.0 to 1.2), a cautious design rarely beyond
// 1.5. Twice a design's load or strength is no factor of a real design,
// only a slip of the keyboard, and a report of such a block would outgrow
// its page's fields.
constexpr double kMostMemberFactor = 2.0;
constexpr const char* kFactorMask = "#0.00";

// Levels and lengths in the messages of the relations, m.
constexpr const char* kLevelMask = "#0.000";
// The backfill's unit weights. A soil of porosity n and degree of
// saturation S weighs below the water its saturated weight γsat and,
// submerged, γsat − γw; above the water it weighs its wet weight, which
// lies n (1 − S) γw below the saturated one. So the wet weight exceeds the
// submerged one by γw (1 − n (1 − S)), at least (1 − n) γw, and falls
// short of the saturated one by at most n γw. A fill of a porosity up to
// kMostPorosity (light-weight fills included) keeps within these bounds;
// a weight typed into another's box, or a tenth of itself, breaks them.
// The sea water's weight stands for γw, with kMostBuoyancyGap (kN/m3) of
// room above it for weights rounded as tables give them.
constexpr double kMostPorosity = 0.6;
constexpr double kMostBuoyancyGap = 2.5;
// The block's top may stand this much (m) above the crown, for levels
// rounded to the centimetre; a cap of at most kMostCap (m) may stand on it.
constexpr double kCrownTolerance = 0.01;
constexpr double kMostCap = 3.0;
// The concrete's allowable shear stress τa lies far below its strength:
// at most this share of σck (the tables give some 1/25 to 1/50).
constexpr double kMostShearShare = 0.1;
// The water in front of the wall is at least this share of the height
// from the dynamic water pressure's level down to the block's base (the
// rest a base set below the seabed).
constexpr double kLeastWaterShare = 0.5;
// The surcharge of a port apron (kN/m2), normal, seismic and pull-back
// case: the port standards take some 10 to 20 for a quay and up to some
// 50 for heavy cargo and container stacks; the seismic case usually takes
// half of it, but a design may carry it whole. The usual 10 typed ten
// times over is past it.
constexpr double kMostSurcharge[3] = {80, 80, 80};
// The dynamic water pressure: the water in front of the deepest berths of
// a port is some 20 m deep, and a design seismic coefficient (with the
// importance factor) stays below 0.5.
constexpr double kMostWaterDepth = 25;
// A ground reaction (kN/m2): the rubble mound under a block bears some 500
// to 600 at most.
constexpr double kMostReaction = 1000;
constexpr double kMostSeismicCoefficient = 0.5;
// The age (weeks) at which the hanging bars take the concrete's strength:
// the strength of the 13th week (91 days) is the last a design takes.
constexpr double kMostStrengthWeeks = 13;

}  // namespace

namespace InputCheck {

const char* DimensionName(std::int32_t item) {
  // The stored lengths as the shape page and the messages name them; items
  // 3 and 6 are computed.
  static const char* const names[18] = {
      "全幅B",          "全高さH",        "底版厚Tt",          "奥行",          "奥行長L",
      "前壁厚Tz",       "",               "フーチング長La",    "フーチング厚Ha", "フーチングハンチSa",
      "前壁水平距離Lz", "前壁鉛直部高Ha", "扶壁厚Tf",          "ハンチ厚Sh",    "扶壁頂長さLf",
      "扶壁背面高さHf", "扶壁間長Bb",     "張出長Ba",
  };
  return item >= 0 && item < 18 ? names[item] : "";
}

std::vector<FactorCellRef> FactorCells(const DesignCase& bi) {
  std::vector<FactorCellRef> cells;
  struct Table {
    const char* name;
    const char* member;
    const double (*cells)[2];
    FactorBoxes boxes;
  };
  constexpr FactorBoxes four = FactorBoxes::Four;
  const Table tables[] = {
      {"材料係数γc（コンクリート）", "GmC", bi.StoredFields().GmC, four},
      {"材料係数γs（鉄筋）", "GmS", bi.StoredFields().GmS, four},
      {"荷重係数γf（土圧）", "GfD", bi.StoredFields().GfD, four},
      {"荷重係数γf（残留水圧）", "GfS", bi.StoredFields().GfS, four},
      {"荷重係数γf（自重）", "GfJ", bi.StoredFields().GfJ, four},
      {"荷重係数γf（底版反力）", "GfH", bi.StoredFields().GfH, four},
      {"荷重係数γf（上載荷重）", "GfW", bi.StoredFields().GfW, four},
      {"荷重係数γf（けん引力）", "GfK", bi.StoredFields().GfK, FactorBoxes::Normal},
      {"荷重係数γf（動水圧）", "GfDs", bi.StoredFields().GfDs, FactorBoxes::Dynamic},
      {"荷重係数γf（静水圧）", "GfF", bi.StoredFields().GfF, four},
      {"荷重係数γf（背面土圧）", "GfDv", bi.StoredFields().GfDv, four},
      {"荷重係数γf（前壁摩擦力）", "GfDf", bi.StoredFields().GfDf, four},
      {"負の揚圧力(限界)の荷重係数", "GfPu", bi.StoredFields().GfPu, FactorBoxes::Normal},
      {"部材係数γb（曲げ･軸方向耐力）", "GbA", bi.StoredFields().GbA, four},
      {"部材係数γb（せん断耐力）", "GbC", bi.StoredFields().GbC, four},
  };
  for (const Table& t : tables)
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 1; ++j)
        if (FactorCellShown(t.boxes, i, j)) cells.push_back({t.name, t.member, t.cells[i][j], i, j});
  // Axial compression: the ultimate and the serviceability box.
  for (int i = 0; i <= 1; ++i) cells.push_back({"部材係数γb（軸方向圧縮力）", "GbB", bi.StoredFields().GbB[i], i, -1});
  // The structure factors the checks apply.
  for (const auto& [i, j] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}})
    cells.push_back({"構造物係数γi", "GiA", bi.StoredFields().GiA[i][j], i, j});
  return cells;
}

CheckRefusal FactorFault(const FactorCellRef& cell) {
  const std::string name = std::string(cell.table) + "（" + FactorCellName(cell.state, std::max(cell.loadCase, 0)) + "）";
  CheckInput input{cell.member, cell.state, cell.loadCase};
  // The engine multiplies and divides by every factor: a factor not
  // entered, 0 or negative is named as such.
  if (Blank(cell.value)) return {name + "が未入力です！", input};
  if (!(cell.value > 0)) return {name + "が0または負です！", input};
  if (!(cell.value >= kLeastFactor && cell.value <= kMostMemberFactor))
    return {name + " " + PastBoundText(cell.value, kFactorMask, kLeastFactor, kMostMemberFactor) + " は範囲外です（" +
                BoundText(kLeastFactor) + "～" +
                BoundText(kMostMemberFactor) + "）。",
            input};
  return {};
}

const char* const kBackfillLayerNames[3] = {"Ａ層", "Ｂ層", "Ｃ層"};
const char* const kCoverNames[10] = {
    "前壁外かぶり",       "前壁内かぶり",       "底版上かぶり",           "底版下かぶり",
    "フーチング上かぶり", "フーチング下かぶり", "扶壁(有効かぶり)１段目", "扶壁(有効かぶり)２段目",
    "扶壁(純かぶり)",     "扶壁(有効かぶり)３段目",
};

CaseReads Reads(const DesignCase& bi) {
  const bool seismic = bi.検討パターン() == 1;
  const bool pullBack = bi.検討パターン() == 2;
  const bool allowable = bi.設計手法() == 0;
  // The limit-state engine works out and prints the ultimate seismic case
  // with the normal case alone too, from the second case's loads: a
  // profile that carries a load there is read as in the seismic pattern.
  const bool normalOnlyLimitState = !allowable && !seismic && !pullBack;
  auto carries = [](double q) { return !Blank(q) && q != 0; };
  bool earthLoad = false;
  const int points = std::clamp<int>(bi.StoredFields().荷重土圧数[1], 0, DesignCase::kMostEarthPressurePoints);
  for (int i = 0; i < points; ++i) earthLoad = earthLoad || carries(bi.StoredFields().荷重土圧[i][4]);
  const bool residualLoad = carries(bi.StoredFields().荷重残留水圧[0][6]) || carries(bi.StoredFields().荷重残留水圧[1][6]);
  return {allowable,
          seismic || pullBack,
          seismic,
          pullBack,
          seismic || (pullBack && bi.残留水圧考慮()) || (normalOnlyLimitState && residualLoad),
          bi.DsSw() == 1 && seismic,
          bi.形状種類() == 0 || bi.形状種類() == 1,
          !allowable && bi.示方Sw() == 1,
          !bi.土圧B層() ? 1 : !bi.土圧C層() ? 2 : 3,
          normalOnlyLimitState,
          seismic || pullBack || (normalOnlyLimitState && earthLoad),
          {true, bi.SecondLoadCase(bi.検討パターン(), !allowable) == 1, pullBack},
          !allowable && bi.GnBaseSlab() != 0};
}

std::vector<CaseRead> CasesRead(const CaseReads& reads) {
  std::vector<CaseRead> cases;
  for (int k = 0; k <= 2; ++k)
    if (reads.loadCases[k]) cases.push_back({k, kLoadCaseKeys[k], kReactionCaseNames[k]});
  return cases;
}

std::vector<ProfileRead> ProfilesRead(const DesignCase& bi, const CaseReads& reads) {
  const std::string second = SecondCaseName(bi);
  // The counts are those the check has found the tables can hold.
  auto count = [](std::int16_t n) { return std::clamp<int>(n, 0, DesignCase::kMostEarthPressurePoints); };
  std::vector<ProfileRead> profiles;
  profiles.push_back({"土圧荷重（常時）", "荷重土圧", bi.StoredFields().荷重土圧, 0, 2, LoadCase::kLevel1, LoadCase::kNormal, count(bi.StoredFields().荷重土圧数[0]), true});
  if (reads.secondEarth)
    profiles.push_back({"土圧荷重（" + second + "）", "荷重土圧", bi.StoredFields().荷重土圧, 1, 4, LoadCase::kLevel2, reads.pullBack ? LoadCase::kPullBack : LoadCase::kSeismic,
                        count(bi.StoredFields().荷重土圧数[1]), true});
  profiles.push_back({"残留水圧（常時）", "荷重残留水圧", bi.StoredFields().荷重残留水圧, 0, 5, LoadCase::kLevel1, LoadCase::kIntensity1, 2, false});
  if (reads.secondResidual)
    profiles.push_back({"残留水圧（" + second + "）", "荷重残留水圧", bi.StoredFields().荷重残留水圧, 1, 6, LoadCase::kLevel2, LoadCase::kIntensity2, 2, false});
  if (reads.pullBack) profiles.push_back({"引き波波圧", "荷重引波圧", bi.StoredFields().荷重引波圧, 0, 5, LoadCase::kLevel1, LoadCase::kIntensity1, 3, false});
  return profiles;
}

const char* const kReactionCaseNames[3] = {"常時", "地震時", "引波時"};

const char* SecondCaseName(const DesignCase& bi) { return bi.検討パターン() == 2 ? "引き波時" : "地震時"; }

std::string PastBoundText(double value, const std::string& mask, double low, double high) {
  std::string m = mask;
  std::string text = FormatNumber(value, m);
  // One decimal more at a time, while the text reads as a value within
  // the range; the mask formatting keeps 15 significant digits at most.
  for (int more = 0; more < 15; ++more) {
    double shown = 0;
    if (!ReadsAsNumber(text, shown) || !(shown >= low && shown <= high)) break;
    m += m.find('.') == std::string::npos ? ".0" : "0";
    text = FormatNumber(value, m);
  }
  return text;
}

std::vector<BoundedInput> InputRanges(const DesignCase& bi) { return RangedInputs(bi, BarPlaces(bi)); }

std::vector<BoundedInput> RangedInputs(const DesignCase& bi, const std::vector<BarPlace>& places) {
  // Which values the case reads, and the hanging bars' design.
  const CaseReads reads = Reads(bi);
  const bool allowable = reads.allowable, footing = reads.footing, chloride = reads.chloride;
  const bool hanging = HangingBarsRead(bi).designed;

  std::vector<BoundedInput> rows;
  auto row = [&](bool read, std::string name, const char* unit, double low, double high, std::string mask,
                 double value, CheckInput input) {
    if (read) rows.push_back({std::move(name), unit, low, high, std::move(mask), value, std::move(input)});
  };

  // Unit weights, kN/m3: concrete, sea water, each backfill layer in use
  // (the layer's weights against each other: see UnitWeightFault).
  row(true, "無筋コンクリートの単位体積重量", "kN/m3", 15, 35, bi.fmt単重(), At(bi.StoredFields().単重, 単重項目::無筋コンクリート), {"単重", ItemIndex(単重項目::無筋コンクリート)});
  row(true, "鉄筋コンクリートの単位体積重量", "kN/m3", 15, 35, bi.fmt単重(), At(bi.StoredFields().単重, 単重項目::鉄筋コンクリート), {"単重", ItemIndex(単重項目::鉄筋コンクリート)});
  row(true, "海水の単位体積重量", "kN/m3", 9, 12, bi.fmt単重(), At(bi.StoredFields().単重, 単重項目::海水), {"単重", ItemIndex(単重項目::海水)});
  static const char* const states[3] = {"湿潤", "水中", "飽和"};
  for (int layer = 0; layer < reads.backfillLayers; ++layer)
    for (int state = 0; state <= 2; ++state) {
      const int item = ItemIndex(土砂単重(layer, static_cast<土砂状態>(state)));
      const std::string name = std::string("裏込土") + kBackfillLayerNames[layer] + "（" + states[state] + "）の単位体積重量";
      // Light-weight fills (treated or foamed soils) weigh from some 8
      // kN/m3 wet and 1.5 kN/m3 submerged.
      if (state == 1) row(true, name, "kN/m3", 0.5, 20, bi.fmt単重(), bi.StoredFields().単重[item], {"単重", item});
      else row(true, name, "kN/m3", 5, 30, bi.fmt単重(), bi.StoredFields().単重[item], {"単重", item});
    }

  // Materials: the allowable stresses of the one method, the material
  // values of the other (each method reads, prints and shows its own only).
  row(allowable, "設計基準強度σck", "N/mm2", 10, 150, bi.fmt許容(), At(bi.StoredFields().許容応力度, 許容応力度項目::設計基準強度), {"許容応力度", ItemIndex(許容応力度項目::設計基準強度)});
  row(allowable, "許容圧縮応力度σca", "N/mm2", 1, 100, bi.fmt許容(), At(bi.StoredFields().許容応力度, 許容応力度項目::許容圧縮応力度), {"許容応力度", ItemIndex(許容応力度項目::許容圧縮応力度)});
  row(allowable, "コンクリートの許容せん断応力度τa", "N/mm2", 0.1, 4, bi.fmt許容2(), At(bi.StoredFields().許容応力度, 許容応力度項目::許容せん断応力度), {"許容応力度", ItemIndex(許容応力度項目::許容せん断応力度)});
  row(allowable, "許容付着応力度τoa", "N/mm2", 0.2, 8, bi.fmt許容2(), At(bi.StoredFields().許容応力度, 許容応力度項目::許容付着応力度), {"許容応力度", ItemIndex(許容応力度項目::許容付着応力度)});
  row(allowable, "主鉄筋の許容引張応力度σsa", "N/mm2", 50, 600, bi.fmt許容(), At(bi.StoredFields().許容応力度, 許容応力度項目::鉄筋許容引張応力度), {"許容応力度", ItemIndex(許容応力度項目::鉄筋許容引張応力度)});
  row(allowable, "吊鉄筋の許容引張応力度σsa", "N/mm2", 50, 600, bi.fmt許容(), At(bi.StoredFields().許容応力度, 許容応力度項目::吊筋許容引張応力度), {"許容応力度", ItemIndex(許容応力度項目::吊筋許容引張応力度)});
  row(allowable, "吊鉄筋の許容せん断応力度τa", "N/mm2", 10, 300, bi.fmt許容(), At(bi.StoredFields().許容応力度, 許容応力度項目::吊筋許容せん断応力度), {"許容応力度", ItemIndex(許容応力度項目::吊筋許容せん断応力度)});
  row(!allowable, "設計基準強度f'ck", "N/mm2", 10, 150, "#0.0", bi.Fck(), {"Fck"});
  row(!allowable, "ヤング係数Ec", "kN/mm2", 10, 60, "#0.0", bi.Ec(), {"Ec"});
  row(!allowable, "主鉄筋の引張降伏強度fyk", "N/mm2", 150, 1000, "#0.0", bi.Fyk1(), {"Fyk1"});
  row(!allowable, "ヤング係数Es", "kN/mm2", 180, 220, "#0.0", bi.Es(), {"Es"});
  row(!allowable, "吊鉄筋の引張降伏強度fyk", "N/mm2", 150, 1000, "#0.0", bi.Fyk2(), {"Fyk2"});
  // The coefficient of the cover in the permitted crack width (0.005c for
  // a corrosive environment, 0.0035c for a severe one).
  row(!allowable, "許容ひび割れ幅Wlimの係数（下(外)筋）", "", 0.001, 0.01, "#0.0000", bi.StoredFields().Wlim[0], {"Wlim", 0});
  row(!allowable, "許容ひび割れ幅Wlimの係数（上(内)筋）", "", 0.001, 0.01, "#0.0000", bi.StoredFields().Wlim[1], {"Wlim", 1});

  // The hanging bars, where they are designed; their factors under the
  // limit-state method. The age is whole weeks (a number of days typed
  // into it would be taken for weeks).
  row(hanging, "吊鉄筋の不均等係数k", "", 1, 5, bi.fmt吊筋k(), bi.吊筋k(), {"吊筋k"});
  row(hanging, "吊鉄筋のｺﾝｸﾘｰﾄ強度(週間強度)", "週", 1, kMostStrengthWeeks, bi.fmt吊筋t(), bi.吊筋t(), {"吊筋t"});
  row(hanging && !allowable, "吊鉄筋の鉄筋径計算γb", "", kLeastFactor, kMostFactor, kFactorMask, bi.吊筋Gb(), {"吊筋Gb"});
  row(hanging && !allowable, "吊鉄筋の埋込長計算α", "", kLeastFactor, kMostFactor, kFactorMask, bi.吊筋Alf(), {"吊筋Alf"});
  row(hanging && !allowable, "吊鉄筋の構造物係数γi", "", kLeastFactor, kMostFactor, kFactorMask, bi.吊筋γi(), {"吊筋γi"});
  row(hanging && !allowable, "吊鉄筋のPdに使用する荷重係数", "", kLeastFactor, kMostFactor, kFactorMask, bi.吊筋γf(),
      {"吊筋γf"});

  // The dynamic water pressure of the seismic case (above 0 and entered:
  // see EntryFault).
  row(reads.dynamicWater, "動水圧の設計震度", "", 0, kMostSeismicCoefficient, "#0.00", bi.DsKh(), {"DsKh"});
  row(reads.dynamicWater, "動水圧の水深Ｈ", "m", 0, kMostWaterDepth, bi.fmt寸法(), bi.DsHH(), {"DsHH"});

  // Loads of the cases and options in use; 0 is no load.
  // The surcharges as the conditions page labels their boxes.
  static const char* const surcharges[3] = {"常時", "地震時", "引き波時"};
  for (const CaseRead& c : CasesRead(reads))
    row(true, std::string("上載荷重（") + surcharges[c.column] + "）", "kN/m2", 0, kMostSurcharge[c.column], bi.fmt荷重(),
        bi.StoredFields().上載荷重[c.column],
        {"上載荷重", c.key});
  // An intensity by its profile and the row the load page gives its point.
  // Under the limit-state method with the normal case alone the second
  // case's intensities are ranged whether they carry a load or not (a
  // blank or 0 is no load; a level is read where they do).
  CaseReads intensities = reads;
  intensities.secondEarth = reads.secondEarth || reads.normalOnlyLimitState;
  intensities.secondResidual = reads.secondResidual || reads.normalOnlyLimitState;
  for (const ProfileRead& p : ProfilesRead(bi, intensities)) {
    const double high = p.earth ? 1000 : 500;
    for (int i = 0; i < p.points; ++i)
      row(true, p.name + "の強度（" + p.Label(i) + "）", "kN/m2", 0, high, bi.fmt荷重(), p.Intensity(i),
          {p.member, i, p.intensityKey});
  }
  // The ground reaction of each case by the row of its grid.
  for (const CaseRead& c : CasesRead(reads))
    for (int i = 0; i <= 1; ++i)
      row(true, std::string("地盤反力（") + c.name + "）の反力（" + bi.PointLabel(i) + "）", "kN/m2", 0, kMostReaction, bi.fmt荷重(),
          bi.StoredFields().荷重地盤反力[i][2 + c.column], {"荷重地盤反力", i, c.key});
  row(allowable && reads.pullBack && bi.揚圧力考慮(), "負の揚圧力強度", "kN/m2", 0, 1000, bi.fmt荷重(), At(bi.StoredFields().荷重揚圧力, 揚圧力項目::揚圧力強度),
      {"荷重揚圧力", ItemIndex(揚圧力項目::揚圧力強度)});
  row(!allowable && bi.限界状態揚圧力考慮(), "負の揚圧力(限界)強度", "kN/m2", 0, 1000, bi.fmt荷重(), At(bi.StoredFields().限界状態荷重揚圧力, 揚圧力項目::揚圧力強度),
      {"限界状態荷重揚圧力", ItemIndex(揚圧力項目::揚圧力強度)});
  row(true, "けん引力", "kN/m", 0, 2000, bi.fmt荷重(), bi.けん引力(), {"けん引力"});
  // The loads on the base slab of the limit-state method, whose ultimate
  // seismic column is worked out in every pattern.
  row(!allowable, "底版前壁摩擦力（常時）", "kN/m2", 0, 1000, bi.fmt荷重(), bi.底版前壁摩擦力常時(), {"底版前壁摩擦力常時"});
  row(!allowable, "底版背面土圧（常時）", "kN/m2", 0, 1000, bi.fmt荷重(), bi.底版背面土圧常時(), {"底版背面土圧常時"});
  row(!allowable, "底版前壁摩擦力（地震時）", "kN/m2", 0, 1000, bi.fmt荷重(), bi.底版前壁摩擦力地震(), {"底版前壁摩擦力地震"});
  row(!allowable, "底版背面土圧（地震時）", "kN/m2", 0, 1000, bi.fmt荷重(), bi.底版背面土圧地震(), {"底版背面土圧地震"});

  // Covers, cm: the footing's with a footing (against the thicknesses: see
  // CoverFault); the counterfort's effective and clear covers; the bar
  // spacing Cφ (limit-state method) and the effective width where entered
  // (0: computed).
  // The effective covers of the counterfort's second and third layers are
  // read only where a section has bars in that layer.
  const std::array<bool, 3> inUse = CounterfortLayersInUse(places);
  for (int i = 0; i <= 9; ++i) {
    // A clear cover of less than 2 cm leaves the bars bare; the effective
    // covers reach the bars' centres.
    const bool clear = i < 6 || i == 8;
    row((i < 4 || i > 5 || footing) && (i != 7 || inUse[1]) && (i != 9 || inUse[2]), kCoverNames[i], "cm",
        clear ? 2 : 1, i < 6 ? 30 : 60, "###0.0", bi.StoredFields().かぶり[i], {"かぶり", i});
  }
  auto entered = [](double v) { return v != 0 && !Blank(v); };
  row(!allowable && entered(At(bi.StoredFields().かぶり, かぶり項目::扶壁中心間隔)), "扶壁の中心間隔Cφ", "cm", 1, 200, bi.fmt単重(), At(bi.StoredFields().かぶり, かぶり項目::扶壁中心間隔), {"かぶり", ItemIndex(かぶり項目::扶壁中心間隔)});
  row(entered(At(bi.StoredFields().かぶり, かぶり項目::扶壁有効幅)), "扶壁の有効幅", "cm", 5, 10000, "#####0.0", At(bi.StoredFields().かぶり, かぶり項目::扶壁有効幅), {"かぶり", ItemIndex(かぶり項目::扶壁有効幅)});

  // Bars of the method in use, at each place a chapter checks (a checked
  // place without its bars is refused before the ranges): its pitch, mm,
  // or the bars of its counterfort layer, also of a layer that takes the
  // bar of the first.
  for (const BarPlace& place : places) {
    const std::size_t before = rows.size();
    const BarAmounts::Range& r = place.count ? BarAmounts::kCount : BarAmounts::kPitch;
    row(place.checked, place.name + (place.count ? "の本数" : "の鉄筋ピッチ"), r.unit, r.low, r.high, "#0", place.amount,
        place.amountInput);
    if (rows.size() > before) rows.back().bar = true;
  }

  // The chloride check of the limit-state method; C0 of 0 leaves a face
  // out, the footing's is read with a footing.
  row(chloride, "鋼材腐食発生限界濃度Clim", "kg/m3", 0.3, 10, "0.000", bi.Clim(), {"Clim"});
  // The safety factor on the design concentration, a factor as the others.
  row(chloride, "ばらつきを考慮した安全係数γcl", "", kLeastFactor, kMostFactor, kFactorMask, bi.Gcl(), {"Gcl"});
  static const char* const faces[6] = {"前壁内", "前壁外", "底版上", "底版下", "フーチング", "扶壁"};
  for (int i = 0; i <= 5; ++i)
    row(chloride && (i != 4 || footing), std::string("塩化物イオン濃度C0（") + faces[i] + "）", "kg/m3", 0, 30,
        "0.000", bi.StoredFields().C0[i], {"C0", i});
  row(chloride, "拡散係数の特性値Dk", "cm2/年", 0.001, 20, "0.000", bi.Dk(), {"Dk"});
  // D0 adds to the diffusion coefficient whose root the check takes: never
  // negative; real values stay below a few hundred.
  row(chloride, "ひび割れの影響を表す定数D0", "cm2/年", 0, 2000, "0.000", bi.D0(), {"D0"});
  row(chloride, "設計耐用年数t", "年", 1, 200, "0", bi.T_(), {"T_"});
  return rows;
}

CheckRefusal RangeRefusal(const BoundedInput& r) { return RangeFault({r}, r.bar); }

CheckRefusal RangeFault(const std::vector<BoundedInput>& ranged, bool bars) {
  for (const BoundedInput& r : ranged) {
    if (r.bar != bars) continue;
    if (r.value >= r.low && r.value <= r.high) {
      // A pitch or count is a whole number, as its box takes it: a fraction
      // (a file of another origin) would show and print rounded and
      // calculate unrounded.
      if (!r.bar || std::floor(r.value) == r.value) continue;
      return {r.name + " " + FormatNumber(r.value, "") + " " + r.unit + " は整数ではありません（" + BoundText(r.low) + "～" +
                  BoundText(r.high) + "）。",
              r.input};
    }
    if (Blank(r.value)) return {r.name + "が未入力です！", r.input};
    // A value past any box's width (a damaged file) in exponent form.
    const bool wide = !(std::fabs(r.value) < 1E9);
    std::string text = r.name + " " + (wide ? BoundText(r.value) : PastBoundText(r.value, r.mask, r.low, r.high));
    if (*r.unit != '\0') text += std::string(" ") + r.unit;
    return {text + " は範囲外です（" + BoundText(r.low) + "～" + BoundText(r.high) + "）。", r.input};
  }
  return {};
}

bool CrownOnBlock(double crown, double base, double H) {
  return crown >= base + H - kCrownTolerance - kInputTolerance && crown <= base + H + kMostCap + kInputTolerance;
}

bool BaseSlipped(const DesignCase& bi) {
  const double crown = At(bi.StoredFields().形状標高, 形状標高項目::天端高), base = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高), H = At(bi.StoredFields().寸法, 寸法項目::全高さ);
  auto fits = [&](double c, double b) { return CrownOnBlock(c, b, H); };
  auto mended = [&](auto fitsWith) {
    for (double f : {-1.0, 10.0, 0.1})
      if (fitsWith(f)) return true;
    return false;
  };
  if (fits(crown, base)) return false;
  auto at = [&](double v) { return !Blank(v) && std::fabs(v - crown) <= kCrownTolerance + kInputTolerance; };
  if (!mended([&](double f) { return fits(crown, base * f); })) {
    // Typed in another datum: the crown is as typed where the fill and
    // the earth pressure's top both agree with it and the height is no
    // slip of its own; the installation level alone breaks the relation.
    return at(At(bi.StoredFields().形状標高, 形状標高項目::盛土高)) && bi.StoredFields().荷重土圧数[0] > 0 && at(bi.StoredFields().荷重土圧[0][0]) && !HeightSlipped(crown, base, H);
  }
  if (!mended([&](double f) { return fits(crown * f, base); })) return true;
  // Either will do: the crown the fill or the earth pressure's top bears
  // out is as typed.
  return at(At(bi.StoredFields().形状標高, 形状標高項目::盛土高)) || (bi.StoredFields().荷重土圧数[0] > 0 && at(bi.StoredFields().荷重土圧[0][0]));
}

bool HeightSlipped(double crown, double base, double H) {
  auto fits = [&](double h) { return CrownOnBlock(crown, base, h); };
  return !fits(H) && (fits(H * 10) || fits(H / 10));
}

CheckRefusal EntryFault(const DesignCase& bi, const CaseReads& reads) {
  // Each of these the calculation reads as a level or a magnitude: left
  // blank it would be taken as 0.
  struct Entry {
    bool read;
    const char* name;
    double value;
    CheckInput input;
    bool positive;  // 0 and below are no value either
  };
  const Entry entries[] = {
      {true, "天端高", At(bi.StoredFields().形状標高, 形状標高項目::天端高), {"形状標高", ItemIndex(形状標高項目::天端高)}, false},
      {true, "ﾌﾞﾛｯｸ据付高", At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高), {"形状標高", ItemIndex(形状標高項目::ブロック据付高)}, false},
      {true, "盛土高", At(bi.StoredFields().形状標高, 形状標高項目::盛土高), {"形状標高", ItemIndex(形状標高項目::盛土高)}, false},
      {reads.backfillLayers >= 2, "裏込土境界線１", At(bi.StoredFields().形状標高, 形状標高項目::裏込土境界線1), {"形状標高", ItemIndex(形状標高項目::裏込土境界線1)}, false},
      {reads.backfillLayers >= 3, "裏込土境界線２", At(bi.StoredFields().形状標高, 形状標高項目::裏込土境界線2), {"形状標高", ItemIndex(形状標高項目::裏込土境界線2)}, false},
      {true, "R.W.L", At(bi.StoredFields().潮位, 潮位項目::RWL), {"潮位", ItemIndex(潮位項目::RWL)}, false},
      // A traction acts at its level only where it is entered.
      {bi.けん引力() > kBlank, "けん引力の作用位置", bi.けん引位置(), {"けん引位置"}, false},
      // The dynamic water pressure grows with the root of the depth and
      // with the coefficient: either at 0 leaves it out unseen.
      {reads.dynamicWater, "動水圧検討潮位", bi.DsLv(), {"DsLv"}, false},
      {reads.dynamicWater, "動水圧の水深Ｈ", bi.DsHH(), {"DsHH"}, true},
      {reads.dynamicWater, "動水圧の設計震度", bi.DsKh(), {"DsKh"}, true},
  };
  for (const Entry& e : entries) {
    if (!e.read) continue;
    if (Blank(e.value)) return {std::string(e.name) + "が未入力です！", e.input};
    if (e.positive && !(e.value > 0)) return {std::string(e.name) + "が0以下です！", e.input};
  }
  // A triangular ground reaction (its far intensity left blank, its
  // intensity at the toe entered) runs out over its width: entered and
  // above 0. The uplift starts where it is entered.
  for (const CaseRead& c : CasesRead(reads)) {
    const double width = bi.StoredFields().荷重地盤反力[2][2 + c.column];
    const double toe = bi.StoredFields().荷重地盤反力[0][2 + c.column];
    if (!(bi.StoredFields().荷重地盤反力[1][2 + c.column] <= kBlank) || Blank(toe) || toe == 0) continue;
    const std::string name = std::string("地盤反力（") + c.name + "）の作用幅（" + bi.PointLabel(2) + "）";
    if (Blank(width)) return {name + "が未入力です！", {"荷重地盤反力", 2, c.key}};
    if (!(width > 0)) return {name + "が0以下です！", {"荷重地盤反力", 2, c.key}};
  }
  if (reads.allowable && reads.pullBack && bi.揚圧力考慮() && Blank(At(bi.StoredFields().荷重揚圧力, 揚圧力項目::フーチングからの距離)))
    return {"負の揚圧力のﾌｰﾁﾝｸﾞからの距離が未入力です！", {"荷重揚圧力", ItemIndex(揚圧力項目::フーチングからの距離)}};
  if (!reads.allowable && bi.限界状態揚圧力考慮() && Blank(At(bi.StoredFields().限界状態荷重揚圧力, 揚圧力項目::フーチングからの距離)))
    return {"負の揚圧力(限界)のﾌｰﾁﾝｸﾞからの距離が未入力です！", {"限界状態荷重揚圧力", ItemIndex(揚圧力項目::フーチングからの距離)}};
  // Every level of the residual water where it carries a pressure, and of
  // the pull-back pressure, whose levels cut the counterfort's load faces
  // whatever it carries (an earth-pressure level left blank at the top of
  // a lower layer takes the level above: see Check).
  for (const ProfileRead& p : ProfilesRead(bi, reads)) {
    bool loaded = p.member == std::string("荷重引波圧");
    for (int i = 0; i < p.points; ++i) loaded = loaded || (!Blank(p.Intensity(i)) && p.Intensity(i) != 0);
    for (int i = 0; loaded && !p.earth && i < p.points; ++i)
      if (Blank(p.Level(i))) return {p.name + "の標高（" + p.Label(i) + "）が未入力です！", {p.member, i, p.levelKey}};
  }
  return {};
}

CheckRefusal UnitWeightFault(const DesignCase& bi, const CaseReads& reads, bool enteredOnly) {
  const double water = At(bi.StoredFields().単重, 単重項目::海水);
  auto weight = [&](double v) { return MessageNumber(v, bi.fmt単重()); };
  for (int layer = 0; layer < reads.backfillLayers; ++layer) {
    const std::string name = std::string("裏込土") + kBackfillLayerNames[layer];
    const std::string wetName = std::string(kBackfillLayerNames[layer]) + "（湿潤）";
    const double wet = At(bi.StoredFields().単重, 土砂単重(layer, 土砂状態::湿潤)), submerged = At(bi.StoredFields().単重, 土砂単重(layer, 土砂状態::水中)), saturated = At(bi.StoredFields().単重, 土砂単重(layer, 土砂状態::飽和));
    if (enteredOnly && (Blank(water) || Blank(wet) || Blank(reads.saturated ? saturated : submerged))) continue;
    if (reads.saturated) {
      // The fill weighs its saturated weight below the water and its wet
      // weight above it; its submerged weight is not read.
      const double low = wet, high = wet + kMostPorosity * water;
      if (!(saturated >= low - kInputTolerance && saturated <= high + kInputTolerance))
        return {name + "（飽和）の単位体積重量 " + PastBoundText(saturated, bi.fmt単重(), low, high) + " kN/m3 が" + wetName +
                    "と合いません！（" + wetName + "～" + wetName + "＋海水×" + BoundText(kMostPorosity) + " = " +
                    weight(low) + "～" + weight(high) + " kN/m3）",
                {"単重", ItemIndex(土砂単重(layer, 土砂状態::飽和))}};
    } else {
      // The fill weighs its submerged weight below the water and its wet
      // weight above it; its saturated weight is not read.
      const double low = (1 - kMostPorosity) * water, high = water + kMostBuoyancyGap;
      const double gap = wet - submerged;
      if (!(gap >= low - kInputTolerance && gap <= high + kInputTolerance))
        return {name + "の湿潤－水中の単位体積重量 " + PastBoundText(gap, bi.fmt単重(), low, high) +
                    " kN/m3 が海水の単位体積重量と合いません！（海水×" + BoundText(1 - kMostPorosity) + "～海水＋" +
                    BoundText(kMostBuoyancyGap) + " = " + weight(low) + "～" + weight(high) + " kN/m3）",
                {"単重", ItemIndex(土砂単重(layer, 土砂状態::水中))}};
    }
  }
  return {};
}

bool ResidualTopAt(const DesignCase& bi, double rwl) {
  // Within the 5 cm the residual water's top is held to (LoadBounds).
  for (int profile = 0; profile <= 1; ++profile) {
    const double top = bi.StoredFields().荷重残留水圧[0][profile];
    if (!Blank(top) && std::fabs(top - rwl) <= 0.05) return true;
  }
  return false;
}

CheckRefusal BackfillLevelFault(const DesignCase& bi, const CaseReads& reads, bool enteredOnly) {
  auto m = [](double v) { return MessageNumber(v, kLevelMask); };
  auto past = [](double v, double low, double high) { return PastBoundText(v, kLevelMask, low, high); };
  // The fill behind the wall lies on the base slab, at most the block's
  // height above the crown; every boundary of the backfill layers in use
  // lies on the slab and below the level above it.
  const double slabTop = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高) + bi.寸法(寸法項目::底版厚);
  const double highest = At(bi.StoredFields().形状標高, 形状標高項目::天端高) + bi.寸法(寸法項目::全高さ);
  const std::string onSlab = "が底版上面より低くなっています！（ﾌﾞﾛｯｸ据付高＋底版厚Tt = ";
  const double fill = At(bi.StoredFields().形状標高, 形状標高項目::盛土高);
  if (enteredOnly && (Blank(fill) || Blank(At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高)) || Blank(At(bi.StoredFields().形状標高, 形状標高項目::天端高)) ||
                      !LengthEntered(bi.寸法(寸法項目::底版厚)) || !LengthEntered(bi.寸法(寸法項目::全高さ))))
    return {};
  if (!(fill >= slabTop - kInputTolerance))
    return {"盛土高 " + past(fill, slabTop, highest) + " m " + onSlab + m(slabTop) + " m 以上）", {"形状標高", ItemIndex(形状標高項目::盛土高)}};
  if (!(fill <= highest + kInputTolerance))
    return {"盛土高 " + past(fill, slabTop, highest) + " m が天端高より高すぎます！（天端高＋全高さH = " + m(highest) +
                " m 以下）",
            {"形状標高", ItemIndex(形状標高項目::盛土高)}};
  static const char* const boundaries[2] = {"裏込土境界線１", "裏込土境界線２"};
  std::string aboveName = "盛土高";
  double above = fill;
  for (int b = 0; b + 1 < reads.backfillLayers; ++b) {
    const double v = At(bi.StoredFields().形状標高, 裏込土境界線(b));
    const CheckInput input{"形状標高", ItemIndex(裏込土境界線(b))};
    // A boundary not entered bounds none below it.
    if (enteredOnly && Blank(v)) break;
    if (!(v <= above + kInputTolerance))
      return {std::string(boundaries[b]) + " " + past(v, slabTop, above) + " m が" + aboveName + "より高くなっています！（" +
                  aboveName + " = " + m(above) + " m 以下）",
              input};
    if (!(v >= slabTop - kInputTolerance))
      return {std::string(boundaries[b]) + " " + past(v, slabTop, above) + " m " + onSlab + m(slabTop) + " m 以上）", input};
    above = v;
    aboveName = boundaries[b];
  }
  return {};
}

namespace {

// What every relation of OrderFault reads: the case, what its calculation
// reads, the bar places, whether only relations whose every value is
// entered count, and the block's levels, read once.
struct Relations {
  Relations(const DesignCase& c, const std::vector<BarPlace>& barPlaces, bool onlyEntered)
      : bi(c), reads(Reads(c)), places(barPlaces), enteredOnly(onlyEntered) {
    base = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高);
    H = bi.寸法(寸法項目::全高さ);
    crown = At(bi.StoredFields().形状標高, 形状標高項目::天端高);
    top = bi.形状標高(形状標高項目::ブロック天端高);
    blockHeld = Held({base, crown}, {H});
  }
  // Whether a relation is held: with enteredOnly, only where every value
  // it reads is entered (levels, loads and stresses not blank, lengths
  // large enough to show).
  bool Held(std::initializer_list<double> values, std::initializer_list<double> lengths = {}) const {
    if (!enteredOnly) return true;
    for (double v : values)
      if (Blank(v)) return false;
    for (double v : lengths)
      if (!LengthEntered(v)) return false;
    return true;
  }
  const DesignCase& bi;
  const CaseReads reads;
  const std::vector<BarPlace>& places;
  const bool enteredOnly;
  // The block's base, its height, the crown and the block's top (m), and
  // whether all three are entered.
  double base = 0, H = 0, crown = 0, top = 0;
  bool blockHeld = false;
  // The depth of the block (m), and whether it is entered (where its part
  // without the footing is: the footing may be none).
  double Depth() const { return bi.寸法(寸法項目::全奥行); }
  bool DepthHeld() const { return Held({}, {bi.寸法(寸法項目::奥行長)}); }
};

// A level or length as the messages show it, m.
std::string LevelText(double v) { return MessageNumber(v, kLevelMask); }
// The value refused against the limits low to high, with the digits that
// show it past them.
std::string Past(double v, double low, double high) { return PastBoundText(v, kLevelMask, low, high); }

CheckRefusal StressOrder(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const bool allowable = rel.reads.allowable;
  // Materials: the allowable stresses below the strength.
  if (allowable) {
    const double ck = At(bi.StoredFields().許容応力度, 許容応力度項目::設計基準強度), ca = At(bi.StoredFields().許容応力度, 許容応力度項目::許容圧縮応力度), ta = At(bi.StoredFields().許容応力度, 許容応力度項目::許容せん断応力度);
    auto stress = [](double v, const char* mask) { return MessageNumber(v, mask) + " N/mm2"; };
    if (rel.Held({ca, ck}) && !(ca < ck))
      return {"許容圧縮応力度σca " + stress(ca, "#0.0") + " が設計基準強度σck以上です！（σck = " + stress(ck, "#0.0") +
                  " 未満）",
              {"許容応力度", ItemIndex(許容応力度項目::許容圧縮応力度)}};
    const double mostShear = kMostShearShare * ck;
    if (rel.Held({ta, ck}) && !(ta <= mostShear + kInputTolerance))
      return {"コンクリートの許容せん断応力度τa " + PastBoundText(ta, "#0.00", 0, mostShear) +
                  " N/mm2 が設計基準強度σckに対して大きすぎます！（σck／" + BoundText(1 / kMostShearShare) + " = " +
                  stress(mostShear, "#0.00") + " 以下）",
              {"許容応力度", ItemIndex(許容応力度項目::許容せん断応力度)}};
  }
  return {};
}

CheckRefusal UnitWeights(const Relations& rel) { return UnitWeightFault(rel.bi, rel.reads, rel.enteredOnly); }

CheckRefusal CrownOnTheBlock(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const double base = rel.base, H = rel.H, crown = rel.crown, top = rel.top;
  const bool blockHeld = rel.blockHeld;
  // The crown: the wall's top stands on the block (a blank or a sign slip
  // in the installation level leaves the block above it), with at most a
  // cap of kMostCap on it.
  const bool baseWrong = blockHeld && BaseSlipped(bi);
  const CheckInput crownOrBase{"形状標高", ItemIndex(baseWrong ? 形状標高項目::ブロック据付高 : 形状標高項目::天端高)};
  // The installation level typed wrongly is named itself, with the range
  // the crown and the height give it.
  const double baseLow = crown - H - kMostCap, baseHigh = crown - H + kCrownTolerance;
  const bool blockAbove = blockHeld && !(top <= crown + kCrownTolerance + kInputTolerance);
  if (baseWrong && (blockAbove || !(crown <= top + kMostCap + kInputTolerance)))
    return {"ﾌﾞﾛｯｸ据付高 " + Past(base, baseLow, baseHigh) + " m が天端高・全高さHと合いません！（" +
                (blockAbove ? "天端高－全高さH = " + LevelText(crown - H) + " m 以下）"
                            : "天端高－全高さH－" + BoundText(kMostCap) + "m = " + LevelText(baseLow) + " m 以上）"),
            crownOrBase};
  if (blockAbove)
    return {"天端高 " + Past(crown, top - kCrownTolerance, top + kMostCap) +
                " m がブロックの天端より低くなっています！（ﾌﾞﾛｯｸ据付高＋全高さH = " + LevelText(top) + " m 以上）",
            crownOrBase};
  if (blockHeld && !(crown <= top + kMostCap + kInputTolerance))
    return {"天端高 " + Past(crown, top - kCrownTolerance, top + kMostCap) + " m がブロックの天端より" +
                BoundText(kMostCap) + "mを超えて高くなっています！（ﾌﾞﾛｯｸ据付高＋全高さH＋" + BoundText(kMostCap) +
                "m = " + LevelText(top + kMostCap) + " m 以下）",
            crownOrBase};
  return {};
}

CheckRefusal TideOrder(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  // Tides: L.W.L not above H.W.L, within a tidal range of 10 m; R.W.L not
  // below L.W.L and at most 1 m above H.W.L; the level of the dynamic water
  // pressure at the block or above, at most 1 m above H.W.L, and its water
  // deep enough to reach the block's base.
  const double hwl = At(bi.StoredFields().潮位, 潮位項目::HWL), lwl = At(bi.StoredFields().潮位, 潮位項目::LWL), rwl = At(bi.StoredFields().潮位, 潮位項目::RWL);
  if (!Blank(hwl) && !Blank(lwl)) {
    // The tide that breaks R.W.L's relations too is the one typed wrongly.
    if (!(lwl <= hwl))
      return {"L.W.L " + Past(lwl, -1E300, hwl) + " m がH.W.Lより高くなっています！（H.W.L = " + LevelText(hwl) + " m 以下）",
              {"潮位", ItemIndex(rwl > hwl + 1 + kInputTolerance && !(rwl < lwl) ? 潮位項目::HWL : 潮位項目::LWL)}};
    if (!(hwl - lwl <= 10 + kInputTolerance))
      // A tide typed ten times over stands farther from the datum than the
      // other.
      return {"H.W.LとL.W.Lの差（潮差）が10mを超えています！（H.W.L " + LevelText(hwl) + " m－L.W.L " + LevelText(lwl) + " m = " +
                  Past(hwl - lwl, -1E300, 10) + " m）",
              {"潮位", ItemIndex(std::fabs(hwl) > std::fabs(lwl) ? 潮位項目::HWL : 潮位項目::LWL)}};
  }
  if (!Blank(lwl) && rel.Held({rwl}) && !(rwl >= lwl))
    return {"R.W.L " + Past(rwl, lwl, 1E300) + " m がL.W.Lより低くなっています！（L.W.L = " + LevelText(lwl) + " m 以上）",
            {"潮位", ResidualTopAt(bi, rwl) ? 1 : 2}};
  if (!Blank(hwl) && rel.Held({rwl}) && !(rwl <= hwl + 1 + kInputTolerance))
    return {"R.W.L " + Past(rwl, -1E300, hwl + 1) + " m がH.W.Lより1mを超えて高くなっています！（H.W.L＋1m = " +
                LevelText(hwl + 1) + " m 以下）",
            {"潮位", ItemIndex(潮位項目::RWL)}};
  return {};
}

CheckRefusal DynamicWaterLevel(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const CaseReads& reads = rel.reads;
  const double base = rel.base, crown = rel.crown, top = rel.top;
  const double hwl = At(bi.StoredFields().潮位, 潮位項目::HWL);
  if (reads.dynamicWater) {
    if (rel.Held({bi.DsLv(), base}) && !(bi.DsLv() >= base))
      return {"動水圧検討潮位 " + Past(bi.DsLv(), base, 1E300) + " m がﾌﾞﾛｯｸ据付高より低くなっています！（ﾌﾞﾛｯｸ据付高 = " +
                  LevelText(base) + " m 以上）",
              {"DsLv"}};
    if (!Blank(hwl) && rel.Held({bi.DsLv()}) && !(bi.DsLv() <= hwl + 1 + kInputTolerance))
      return {"動水圧検討潮位 " + Past(bi.DsLv(), base, hwl + 1) +
                  " m がH.W.Lより1mを超えて高くなっています！（H.W.L＋1m = " + LevelText(hwl + 1) + " m 以下）",
              {"DsLv"}};
    // The pressure acts from the level of the check down to the base, in
    // water as deep as the sea in front of the wall: a block may stand
    // with its base below the seabed, but the water reaches at least
    // kLeastWaterShare of that height (a depth typed as a tenth of itself
    // does not).
    // A level of the check above the block's top is the level typed
    // wrongly rather than the depth.
    const double least = kLeastWaterShare * (bi.DsLv() - base);
    if (rel.Held({bi.DsLv(), base}, {bi.DsHH()}) && !(bi.DsHH() >= least - kInputTolerance))
      return {"動水圧の水深Ｈ " + Past(bi.DsHH(), least, 1E300) +
                  " m が動水圧検討潮位からﾌﾞﾛｯｸ据付高までの深さに対して浅すぎます！（(動水圧検討潮位－ﾌﾞﾛｯｸ据付高)×" +
                  BoundText(kLeastWaterShare) + " = " + LevelText(least) + " m 以上）",
              {bi.DsLv() > std::max(crown, top) ? "DsLv" : "DsHH"}};
  }
  return {};
}

CheckRefusal BackfillLevels(const Relations& rel) { return BackfillLevelFault(rel.bi, rel.reads, rel.enteredOnly); }

CheckRefusal ProfileLevelsOnTheBlock(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const CaseReads& reads = rel.reads;
  const double base = rel.base, H = rel.H, crown = rel.crown;
  // Every level of a load profile lies within the block's height below
  // its base and above the crown: the loads act on the block, and a level
  // typed ten times over or with its sign dropped moves a load off it.
  // The residual water reaches down to the tide (LowestWaterLevel): below
  // a block that stands above the tide it loads nothing, and it is typed
  // as the tides stand. The levels of each profile fall with the point
  // number (a blank level takes the level above).
  const double highest = crown + H;
  const WaterFloor water = LowestWaterLevel(bi);
  const std::vector<ProfileRead> profiles = ProfilesRead(bi, reads);
  for (const ProfileRead& p : profiles) {
    const bool residual = std::string_view(p.member) == "荷重残留水圧";
    const double lowest = residual ? water.level : base - H;
    const std::string lowestName = residual ? water.name : "ﾌﾞﾛｯｸ据付高－全高さH";
    for (int i = 0; rel.Held({base, crown}, {H}) && i < p.points; ++i) {
      const double v = p.Level(i);
      const CheckInput input{p.member, i, p.levelKey};
      const std::string name = p.name + "の標高（" + p.Label(i) + "）";
      if (Blank(v) || (v >= lowest - kInputTolerance && v <= highest + kInputTolerance)) continue;
      if (v < lowest)
        return {name + " " + Past(v, lowest, highest) + " m がブロックの下に離れすぎています！（" + lowestName + " = " +
                    LevelText(lowest) + " m 以上）",
                input};
      return {name + " " + Past(v, lowest, highest) + " m がブロックの上に離れすぎています！（天端高＋全高さH = " +
                  LevelText(highest) + " m 以下）",
              input};
    }
  }
  return {};
}

CheckRefusal ProfileLevelsFall(const Relations& rel) {
  const std::vector<ProfileRead> profiles = ProfilesRead(rel.bi, rel.reads);
  for (const ProfileRead& p : profiles) {
    // The entered levels, from the top.
    std::vector<int> entered;
    for (int i = 0; i < p.points; ++i)
      if (!Blank(p.Level(i))) entered.push_back(i);
    for (std::size_t k = 1; k < entered.size(); ++k) {
      const int i = entered[k], above = entered[k - 1];
      if (!(p.Level(i) > p.Level(above))) continue;
      // The point typed wrongly: the one without which the profile falls;
      // where either will do, the one that parts from its pair (the two
      // points of an earth-pressure boundary share its level), else the
      // one whose level with its sign back or its decimal point moved lies
      // between its neighbours (between two rather than below the last
      // point or above the first: that one alone differs from the rest of
      // its profile), else the lower one.
      auto fallsWithout = [&](std::size_t skip) {
        double prev = HUGE_VAL;
        for (std::size_t n = 0; n < entered.size(); ++n) {
          if (n == skip) continue;
          if (p.Level(entered[n]) > prev) return false;
          prev = p.Level(entered[n]);
        }
        return true;
      };
      auto partsFromPair = [&](std::size_t n) {
        const int point = entered[n];
        const int pair = point % 2 == 1 ? point + 1 : point - 1;
        return p.earth && point >= 1 && pair >= 1 && pair < p.points && !Blank(p.Level(pair)) &&
               p.Level(pair) != p.Level(point);
      };
      // 2 where the level put back lies between two neighbours, 1 where
      // it has one (the first or the last point), 0 where none fits.
      auto slipped = [&](std::size_t n) {
        const double high = n == 0 ? HUGE_VAL : p.Level(entered[n - 1]);
        const double low = n + 1 == entered.size() ? -HUGE_VAL : p.Level(entered[n + 1]);
        const double v = p.Level(entered[n]);
        for (double w : {-v, 10 * v, v / 10})
          if (w >= low && w <= high) return n == 0 || n + 1 == entered.size() ? 1 : 2;
        return 0;
      };
      bool upperWrong = false;
      if (fallsWithout(k - 1) != fallsWithout(k)) upperWrong = fallsWithout(k - 1);
      else if (partsFromPair(k - 1) != partsFromPair(k)) upperWrong = partsFromPair(k - 1);
      else upperWrong = slipped(k - 1) > slipped(k);
      return {p.name + "の標高が" + p.Label(i) + "で" + p.Label(above) + "より高くなっています！（" + p.Label(i) + " " +
                  LevelText(p.Level(i)) + " m ＞ " + p.Label(above) + " " + LevelText(p.Level(above)) + " m：上から順に入力してください）",
              {p.member, upperWrong ? above : i, p.levelKey}};
    }
  }
  return {};
}

CheckRefusal PullBackReachesTheBlock(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const bool pullBack = rel.reads.pullBack, blockHeld = rel.blockHeld;
  const double crownOrTop = std::max(rel.crown, rel.top);
  // A pull-back profile reaches the block.
  if (pullBack) {
    double low = 0;
    bool any = false;
    for (int i = 0; i <= 2; ++i)
      if (!Blank(bi.StoredFields().荷重引波圧[i][0])) low = any ? std::min(low, bi.StoredFields().荷重引波圧[i][0]) : bi.StoredFields().荷重引波圧[i][0], any = true;
    if (any && blockHeld && low > crownOrTop)
      return {"引き波波圧の標高が全て天端高より上にあります！（最も低い標高 " + LevelText(low) + " m ＞ 天端高 " + LevelText(crownOrTop) +
                  " m）",
              {"荷重引波圧", 0, 1}};
  }
  return {};
}

CheckRefusal GroundReactionWidth(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const double depth = rel.Depth();
  const bool depthHeld = rel.DepthHeld();
  // A triangular ground reaction (its far intensity left blank) runs out
  // within the block's depth, in each case read.
  for (const CaseRead& c : CasesRead(rel.reads)) {
    const double width = bi.StoredFields().荷重地盤反力[2][2 + c.column];
    if (bi.StoredFields().荷重地盤反力[1][2 + c.column] <= kBlank && !Blank(width) && depthHeld && !(width <= depth + kInputTolerance))
      return {std::string("地盤反力（") + c.name + "）の作用幅（" + bi.PointLabel(2) + "） " + Past(width, -1E300, depth) +
                  " m が奥行より大きくなっています！（奥行 = " + LevelText(depth) + " m 以下）",
              {"荷重地盤反力", 2, c.key}};
  }
  return {};
}

CheckRefusal UpliftStart(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const bool allowable = rel.reads.allowable, pullBack = rel.reads.pullBack;
  const double depth = rel.Depth();
  const bool depthHeld = rel.DepthHeld();
  // The uplift starts between the toe and the heel.
  auto upliftStart = [&](double x, const char* name, const char* member) -> CheckRefusal {
    if (!rel.Held({x}) || !depthHeld) return {};
    if (!(x >= 0 && x <= depth))
      return {std::string(name) + " " + Past(x, 0, depth) + " m がブロックの範囲を外れています！（0～奥行 " + LevelText(depth) +
                  " m）",
              {member, 1}};
    return {};
  };
  if (allowable && pullBack && bi.揚圧力考慮())
    if (CheckRefusal u = upliftStart(At(bi.StoredFields().荷重揚圧力, 揚圧力項目::フーチングからの距離), "負の揚圧力のﾌｰﾁﾝｸﾞからの距離", "荷重揚圧力"); !u.message.empty())
      return u;
  if (!allowable && bi.限界状態揚圧力考慮())
    if (CheckRefusal u = upliftStart(At(bi.StoredFields().限界状態荷重揚圧力, 揚圧力項目::フーチングからの距離), "負の揚圧力(限界)のﾌｰﾁﾝｸﾞからの距離", "限界状態荷重揚圧力");
        !u.message.empty())
      return u;
  return {};
}

CheckRefusal TractionLevel(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  const double base = rel.base;
  const bool blockHeld = rel.blockHeld;
  const double crownOrTop = std::max(rel.crown, rel.top);
  // A traction acts between the block's base and 2 m above its crown.
  if (bi.けん引力() > kBlank && rel.Held({bi.けん引位置()}) && blockHeld && !(bi.けん引位置() >= base && bi.けん引位置() <= crownOrTop + 2 + kInputTolerance))
    return {"けん引力の作用位置 " + Past(bi.けん引位置(), base, crownOrTop + 2) +
                " m がﾌﾞﾛｯｸ据付高から天端高＋2mの範囲を外れています！（" + LevelText(base) + "～" + LevelText(crownOrTop + 2) + " m）",
            {"けん引位置"}};
  return {};
}

CheckRefusal CounterfortCoversGrow(const Relations& rel) {
  const DesignCase& bi = rel.bi;
  // The counterfort's effective covers grow with the layers in use.
  const std::array<bool, 3> inUse = CounterfortLayersInUse(rel.places);
  auto cm = [](double v) { return MessageNumber(v, "#0.0") + " cm"; };
  auto growing = [&](かぶり項目 item, かぶり項目 belowItem, const char* name, const char* belowName) -> CheckRefusal {
    if (!rel.Held({At(bi.StoredFields().かぶり, belowItem), At(bi.StoredFields().かぶり, item)}) || At(bi.StoredFields().かぶり, belowItem) <= At(bi.StoredFields().かぶり, item)) return {};
    return {std::string("扶壁(有効かぶり)") + name + "が" + belowName + "より小さくなっています！（" + name + " " +
                cm(At(bi.StoredFields().かぶり, item)) + " ＜ " + belowName + " " + cm(At(bi.StoredFields().かぶり, belowItem)) + "）",
            {"かぶり", ItemIndex(item)}};
  };
  if (inUse[1])
    if (CheckRefusal r = growing(かぶり項目::扶壁有効かぶり2段目, かぶり項目::扶壁有効かぶり1段目, "２段目", "１段目"); !r.message.empty()) return r;
  if (inUse[2])
    if (CheckRefusal r = inUse[1] ? growing(かぶり項目::扶壁有効かぶり3段目, かぶり項目::扶壁有効かぶり2段目, "３段目", "２段目") : growing(かぶり項目::扶壁有効かぶり3段目, かぶり項目::扶壁有効かぶり1段目, "３段目", "１段目");
        !r.message.empty())
      return r;
  return {};
}

}  // namespace

CheckRefusal OrderFault(const DesignCase& bi, const std::vector<BarPlace>& places, bool enteredOnly) {
  // The relations in the order the check asks them: the materials, the
  // backfill's weights, the block's levels, the tides and the dynamic
  // water, the backfill's levels, the load profiles' levels, the loads'
  // reach, the traction and the counterfort's covers. The first broken
  // one is the refusal.
  using Relation = CheckRefusal (*)(const Relations&);
  static constexpr Relation kRelations[] = {
      &StressOrder,             // σca below σck, τa at most σck / 10
      &UnitWeights,             // the backfill's weights against each other and the sea water
      &CrownOnTheBlock,         // the crown against the block's base, height and top
      &TideOrder,               // L.W.L, H.W.L and R.W.L
      &DynamicWaterLevel,       // the dynamic water's level and depth
      &BackfillLevels,          // the fill and the backfill layers' boundaries
      &ProfileLevelsOnTheBlock, // each load profile's levels near the block
      &ProfileLevelsFall,       // each load profile's levels from the top down
      &PullBackReachesTheBlock, // the pull-back pressure reaches the block
      &GroundReactionWidth,     // a triangular ground reaction within the depth
      &UpliftStart,             // the uplift starts within the depth
      &TractionLevel,           // the traction acts on the block
      &CounterfortCoversGrow,   // the counterfort's covers grow layer by layer
  };
  const Relations rel(bi, places, enteredOnly);
  for (Relation relation : kRelations)
    if (CheckRefusal r = relation(rel); !r.message.empty()) return r;
  return {};
}

std::array<bool, 3> CounterfortLayersInUse(const std::vector<BarPlace>& places) {
  std::array<bool, 3> used{true, false, false};
  for (const BarPlace& p : places) {
    if (!p.count || !p.checked) continue;
    // The allowable stress method's counts are [section][layer], the
    // limit-state method's [layer][section].
    const int j = p.amountInput.member == "扶壁鉄筋本数" ? p.amountInput.index2 : p.amountInput.index1;
    if (j >= 0 && j <= 2) used[j] = true;
  }
  return used;
}

}  // namespace InputCheck
