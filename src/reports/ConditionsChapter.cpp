#include "reports/ConditionsChapter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/GradeNames.h"
#include "design/Session.h"
#include "design/SlabSoilLayers.h"
#include "figures/block/BlockViews.h"
#include "printfile/ReportFiles.h"

namespace ConditionsChapter {

namespace {

using ReportFiles::PrintTextLine;
using ReportFiles::PrintValueLine;
using ReportFiles::WriteLine;

// A key of two digits and two blanks followed by the number as the mask
// gives it, without a fixed width.
void FreeNumberLine(ReportFiles::OutputFile& out, std::int16_t key, double value, std::string_view mask) {
  ReportFiles::RequireFinite(out, {value});
  WriteLine(out, FormatVar(key, "00  ").Text() + FormatVar(value, mask).Text());
}

void SectionNumberLine(ReportFiles::OutputFile& out, std::int16_t section) {
  WriteLine(out, "00  1-" + FormatVar(section, "0").Text());
}

// The three cells of a factor table that the report shows, under three
// consecutive keys: ultimate normal, ultimate seismic, serviceability.
using Factor = double (DesignCase::*)(限界状態項目, 荷重ケース項目) const;
void FactorTriple(ReportFiles::OutputFile& out, std::int16_t firstKey, const DesignCase& bi, Factor factor) {
  FreeNumberLine(out, firstKey, (bi.*factor)(限界状態項目::終局, 荷重ケース項目::常時), "0.00");
  FreeNumberLine(out, static_cast<std::int16_t>(firstKey + 1), (bi.*factor)(限界状態項目::終局, 荷重ケース項目::地震時引き波時),
                 "0.00");
  FreeNumberLine(out, static_cast<std::int16_t>(firstKey + 2), (bi.*factor)(限界状態項目::使用, 荷重ケース項目::常時), "0.00");
}

void WriteLevels(ReportFiles::OutputFile& f, const DesignCase& bi) {
  WriteLine(f, "$M1 形状寸法");
  WriteLine(f, "$0  VT_101.PFM");
  for (形状標高項目 item : {形状標高項目::天端高, 形状標高項目::盛土高, 形状標高項目::ブロック天端高, 形状標高項目::ブロック据付高})
    PrintValueLine(f, ItemIndex(item) + 1, bi.fmt標高(), bi.形状標高(item));

  WriteLine(f, "$M1 潮位");
  WriteLine(f, "$0  VT_102.PFM");
  for (潮位項目 item : {潮位項目::HWL, 潮位項目::LWL, 潮位項目::RWL})
    PrintValueLine(f, ItemIndex(item) + 1, bi.fmt標高(), bi.潮位(item));
  // The fourth tide has no box of its own: only a data file brings one,
  // and its row stands only where it holds a level.
  if (bi.潮位(潮位項目::第4潮位) != Numerics::NoValue)
    PrintValueLine(f, ItemIndex(潮位項目::第4潮位) + 1, bi.fmt標高(), bi.潮位(潮位項目::第4潮位));
}

void WriteUnitWeights(ReportFiles::OutputFile& f, const DesignCase& bi) {
  WriteLine(f, "$M1 単位体積重量");
  WriteLine(f, "$0  VT_103.PFM");
  const std::string mask = bi.fmt単重();
  // Where the fill below the water weighs its saturated weight (the
  // limit-state method's split weights), no submerged weight of the fill
  // is used: the page lists the wet and saturated weights of each layer in
  // use. A fill of one layer weighing its submerged weight stands with its
  // two weights on the page, after the concrete; a fill of more layers
  // follows the concrete and the water layer by layer, as the saturated
  // weights do, so that layer Ａ stands beside Ｂ and Ｃ.
  const bool saturated = SlabSoilLayers::FullSelfWeights(bi);
  const bool layerByLayer = saturated || SlabSoilLayers::EarthLayerCount(bi) > 1;
  PrintValueLine(f, 1, mask, bi.単重(単重項目::鉄筋コンクリート));
  PrintValueLine(f, 2, mask, bi.単重(単重項目::無筋コンクリート));
  if (!layerByLayer) {
    PrintValueLine(f, 3, mask, bi.単重(単重項目::A層湿潤));
    PrintValueLine(f, 4, mask, bi.単重(単重項目::A層水中));
  }
  PrintValueLine(f, 5, mask, bi.単重(単重項目::海水));
  PrintValueLine(f, 6, mask, bi.単重(単重項目::鉄筋コンクリート) - bi.単重(単重項目::海水));
  PrintValueLine(f, 7, mask, bi.単重(単重項目::無筋コンクリート) - bi.単重(単重項目::海水));
  // One page "VT_103L.PFM" for each further weight.
  auto weight = [&](int layer, 土砂状態 state) {
    static const char* const layers[3] = {"Ａ", "Ｂ", "Ｃ"};
    static const char* const states[3] = {"湿潤", "水中", "飽和"};
    static const char* const symbols[3] = {"γt", "γ'", "γsat"};
    WriteLine(f, "$0  VT_103L.PFM");
    PrintTextLine(f, 1, std::string("裏込土（") + layers[layer] + "層）  " + states[ItemIndex(state)]);
    PrintTextLine(f, 2, symbols[ItemIndex(state)]);
    PrintValueLine(f, 1, mask, bi.単重(土砂単重(layer, state)));
  };
  for (int layer = layerByLayer ? 0 : 1; layer < SlabSoilLayers::EarthLayerCount(bi); ++layer) {
    weight(layer, 土砂状態::湿潤);
    weight(layer, saturated ? 土砂状態::飽和 : 土砂状態::水中);
  }
}

void WriteSurcharge(ReportFiles::OutputFile& f, const DesignCase& bi) {
  WriteLine(f, "$M1 上載荷重");
  const std::string mask = bi.fmt荷重();
  switch (bi.検討パターン()) {
    case 0:
      WriteLine(f, "$0  VT_104a.PFM");
      PrintValueLine(f, 1, mask, bi.上載荷重(LoadCase::kNormal));
      break;
    case 1:
      WriteLine(f, "$0  VT_104b.PFM");
      PrintValueLine(f, 1, mask, bi.上載荷重(LoadCase::kNormal));
      PrintValueLine(f, 2, mask, bi.上載荷重(LoadCase::kSeismic));
      PrintTextLine(f, 3, "地震時");
      break;
    default:
      WriteLine(f, "$0  VT_104b.PFM");
      PrintValueLine(f, 1, mask, bi.上載荷重(LoadCase::kNormal));
      PrintValueLine(f, 2, mask, bi.上載荷重(LoadCase::kPullBack));
      PrintTextLine(f, 3, "引き波時");
      break;
  }
}

// Returns the number of the first numbered section that follows.
std::int16_t WriteTraction(ReportFiles::OutputFile& f, const DesignCase& bi) {
  if (bi.けん引力() < 0.0001) return 5;
  WriteLine(f, "$M1 けん引力");
  WriteLine(f, "$0  VT_109.PFM");
  PrintValueLine(f, 1, "###0.000", bi.けん引力());
  PrintValueLine(f, 2, bi.fmt標高(), bi.けん引位置());
  return 6;
}

void WriteMaterials(ReportFiles::OutputFile& f, const DesignCase& bi, std::int16_t section) {
  if (bi.設計手法() != 0) {
    WriteLine(f, "$M1 材料の特性値");
    WriteLine(f, "$1  LG_105.PFM");
    SectionNumberLine(f, section);
    FreeNumberLine(f, 1, bi.Fck(), "###0.0");
    FreeNumberLine(f, 2, bi.Ec(), "###0.0");
    FreeNumberLine(f, 3, bi.Fyk1(), "###0.0");
    FreeNumberLine(f, 4, bi.Es(), "###0.0");
    FreeNumberLine(f, 5, bi.Fyk2(), "###0.0");
    WriteLine(f, "06  " + GradeNames::AsRead(bi.STnm(鉄筋種類項目::主鉄筋)));
    WriteLine(f, "07  " + GradeNames::AsRead(bi.STnm(鉄筋種類項目::吊鉄筋)));
  } else {
    WriteLine(f, "$M1 許容応力度");
    WriteLine(f, "$1  VT_105.PFM");
    SectionNumberLine(f, section);
    for (許容応力度項目 item : {許容応力度項目::設計基準強度, 許容応力度項目::許容圧縮応力度, 許容応力度項目::許容せん断応力度,
                               許容応力度項目::許容付着応力度, 許容応力度項目::鉄筋許容引張応力度,
                               許容応力度項目::吊筋許容引張応力度, 許容応力度項目::吊筋許容せん断応力度}) {
      // The concrete's shear and bond stresses have a second decimal.
      const bool fine = item == 許容応力度項目::許容せん断応力度 || item == 許容応力度項目::許容付着応力度;
      const std::string mask = fine ? bi.fmt許容2() : bi.fmt許容();
      PrintValueLine(f, ItemIndex(item) + 1, mask, bi.許容応力度(item));
    }
    PrintTextLine(f, 8, GradeNames::AsRead(bi.鉄筋Type(鉄筋種類項目::主鉄筋)));
    PrintTextLine(f, 9, GradeNames::AsRead(bi.鉄筋Type(鉄筋種類項目::吊鉄筋)));
  }
}

// The clear covers of the members: the counterfort's is its clear cover
// かぶり(扶壁純かぶり) with and without a footing, as the heading says,
// not the distance to the centroid of its first layer of bars.
void WriteCovers(ReportFiles::OutputFile& f, const DesignCase& bi, std::int16_t section) {
  WriteLine(f, "$M1 主鉄筋純被り");
  const std::string mask = bi.fmtかぶり();
  if (bi.形状種類() >= 2) {
    WriteLine(f, "$0  VT_106b.PFM");
    SectionNumberLine(f, section);
    using enum かぶり項目;
    const かぶり項目 items[] = {前壁外, 前壁内, 扶壁純かぶり, 底版下, 底版上};
    for (std::int16_t k = 0; k < 5; ++k) PrintValueLine(f, k + 1, mask, bi.かぶり(items[k]));
  } else {
    WriteLine(f, "$0  VT_106a.PFM");
    SectionNumberLine(f, section);
    using enum かぶり項目;
    const かぶり項目 items[] = {前壁外, 前壁内, 扶壁純かぶり, 底版下, 底版上, フーチング下, フーチング上};
    for (std::int16_t k = 0; k < 7; ++k) PrintValueLine(f, k + 1, mask, bi.かぶり(items[k]));
  }
}

void WriteSafetyFactors(ReportFiles::OutputFile& f, const DesignCase& bi) {
  WriteLine(f, "$M1 安全係数");
  WriteLine(f, "$1  2行.pfm");
  // The second ultimate column holds the second case's factors: its head
  // names that case (引き波時 under the pull-back pattern).
  const std::string secondCase = std::string("99  （") + bi.第二ケース名() + "）";

  WriteLine(f, "01    a) 材料係数 γm");
  WriteLine(f, "$0  LG_109a.pfm");
  FactorTriple(f, 0, bi, &DesignCase::GmC);
  FactorTriple(f, 10, bi, &DesignCase::GmS);
  WriteLine(f, secondCase);

  WriteLine(f, "$0  3行.pfm");
  WriteLine(f, "02    b) 荷重係数 γf");
  WriteLine(f, "$0  LG_109b.pfm");
  FactorTriple(f, 4, bi, &DesignCase::GfD);
  FactorTriple(f, 7, bi, &DesignCase::GfS);
  FactorTriple(f, 10, bi, &DesignCase::GfJ);
  FactorTriple(f, 13, bi, &DesignCase::GfH);
  FactorTriple(f, 16, bi, &DesignCase::GfW);
  FreeNumberLine(f, 19, bi.GfK(限界状態項目::終局, 荷重ケース項目::常時), "0.00");
  FreeNumberLine(f, 21, bi.GfK(限界状態項目::使用, 荷重ケース項目::常時), "0.00");
  FreeNumberLine(f, 23, bi.GfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時), "0.00");
  FreeNumberLine(f, 24, bi.GfDs(限界状態項目::使用, 荷重ケース項目::常時), "0.00");
  FactorTriple(f, 25, bi, &DesignCase::GfF);
  FactorTriple(f, 28, bi, &DesignCase::GfDv);
  FactorTriple(f, 31, bi, &DesignCase::GfDf);
  WriteLine(f, secondCase);

  WriteLine(f, "$0  3行.pfm");
  WriteLine(f, "02    c) 部材係数 γb");
  WriteLine(f, "$0  LG_109c.pfm");
  FactorTriple(f, 19, bi, &DesignCase::GbA);
  FreeNumberLine(f, 22, bi.GbB(限界状態項目::終局), "0.00");
  FreeNumberLine(f, 24, bi.GbB(限界状態項目::使用), "0.00");
  FactorTriple(f, 25, bi, &DesignCase::GbC);
  WriteLine(f, secondCase);

  WriteLine(f, "$0  3行.pfm");
  WriteLine(f, "02    d) 構造物係数 γi");
  WriteLine(f, "$0  LG_109d.pfm");
  FactorTriple(f, 28, bi, &DesignCase::GiA);
  WriteLine(f, secondCase);
}

// The general drawing: cross-section, front view and plan view at the
// scale the cross-section chooses.
void WriteGeneralDrawing(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, "VT_108.PZK", "一般形状図", 40, 58);
  ReportFiles::OutputFile& g = fig;
  PlanePoint origin;
  origin.xy(2500, 600);
  const PlaneRect section(0, bi.寸法(寸法項目::全高さ), std::max(bi.寸法(寸法項目::全幅), bi.寸法(寸法項目::全奥行)), 0);
  const double scale = BlockViews::DrawSectionView(bi, g, origin, 1500, 1800, section, 1, 7).scale;
  origin.xy(300, 600);
  BlockViews::DrawFrontView(bi, g, origin, 1500, 1800, 12, 7, scale);
  origin.xy(2500, 3300);
  BlockViews::DrawPlanView(bi, g, origin, 1500, 1800, 10, 7, scale);
  fig.Close();
}

}  // namespace

void PrintDesignConditions(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile file = ReportFiles::OpenOutput(run, "PRINT01.PDT");
  ReportFiles::OutputFile& f = file;
  WriteLine(f, "設計条件");
  WriteLine(f, ReportFiles::GetStampLine(run, bi));
  WriteLine(f, "$M0 設計条件");
  WriteLine(f, "$1  2行.pfm");

  WriteLevels(f, bi);
  WriteUnitWeights(f, bi);
  WriteSurcharge(f, bi);
  std::int16_t section = WriteTraction(f, bi);
  WriteMaterials(f, bi, section++);
  WriteCovers(f, bi, section++);
  if (bi.設計手法() == 1) WriteSafetyFactors(f, bi);

  WriteLine(f, "$M1 形状図");
  WriteLine(f, "$1  1行.pfm");
  WriteLine(f, "$0                  VT_108.PZK");
  WriteGeneralDrawing(run, bi);

  WriteLine(f, "$E");
  file.Close();
}

}  // namespace ConditionsChapter
