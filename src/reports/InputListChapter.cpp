/*
 * Prints the input data of a design case back as a check list: one main file that names its page
 * files, and five page files of fixed-layout text lines. PrintInputCheck writes the main file and
 * then calls the page writers in turn, each of which opens its own Page, fills it from the case
 * and closes it. Nothing is calculated here; the values come from the case's accessors and pass
 * through the short formatting helpers into a line. The design method, the check pattern and the
 * shape decide which sections appear and which texts and columns they use, so the same switches
 * are tested again on several pages.
 */
#include "reports/InputListChapter.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/GradeNames.h"
#include "design/Session.h"
#include "printfile/ReportFiles.h"

namespace InputListChapter {

namespace {

// A page file the list writes itself: its own name on line 1, the fixed
// number of the page on line 2, then the text lines.
class Page {
 public:
  // The file is opened in the initializer list because the two header lines below are already
  // written to it. The number is text handed in by the caller, not a running count, and page 902
  // picks between two of them.
  Page(ReportFiles::Run& run, const char* name, const char* number) : file_(ReportFiles::OpenOutput(run, name)) {
    Line(name);
    Line(number);
  }
  void Line(std::string_view text) { ReportFiles::WriteLine(file_, text); }
  // Each page writer calls this after its last line; no line may follow it.
  void Close() { file_.Close(); }

 private:
  ReportFiles::OutputFile file_;
};

// The items of a text line.
std::string L(std::string_view label) { return LabelField(label); }
// The mask sets the decimals shown, so a value is rounded for print only: the case itself keeps
// its full precision.
std::string F(double value, std::string_view mask) { return FormatVar(value, mask).Text(); }
std::string N(double value) { return NumberItem(value); }
// Number for the load tables, in a field of eight columns. Where a table leaves such a value out,
// it puts Spc(8) in its place so that the columns to the right stay aligned.
std::string W8(double value) { return FormatNumberWidth(8, 3, value); }
// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string Spc(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Whether a backfill boundary divides the earth pressure: "有" or "無".
const char* Exists(bool value) { return value ? "有" : "無"; }
// Gives a when first holds, otherwise b. Callers mostly test a switch against 0, so every nonzero
// value of that switch prints the second text; flags that are already bool are passed negated to
// keep the "not applied" text first.
const char* Choice(bool first, const char* a, const char* b) { return first ? a : b; }

// First conditions page: standards, method, check pattern, levels and tides. Lines for an effect
// are written only under the pattern or method that can have it, so the length of the page varies
// with the case.
void WritePage901(ReportFiles::Run& run, const DesignCase& bi) {
  Page p(run, "VT_901.PFM", "22");
  p.Line("【設計条件１】");
  p.Line("  ◎業務名称  [" + bi.業務名称() + "]");
  p.Line("");
  p.Line(L("  ◎設計基準") + Choice(bi.設計基準仕様() == 0, "港湾基準", "漁港基準"));
  p.Line(L("  ◎設計手法") + Choice(bi.設計手法() == 0, "許容応力度法", "限界状態設計法"));
  p.Line(L("   ◇採用する基準") + Choice(bi.K2007Sw() == 0, "H11基準を採用", "H19基準を採用"));
  // The last branch takes every pattern other than 0 and 1 as pull-back. Dynamic water pressure is
  // listed with the seismic pattern only, residual water pressure with the pull-back pattern only.
  if (bi.検討パターン() == 0) {
    p.Line(L("  ◎検討パターン") + "常時のみ");
  } else if (bi.検討パターン() == 1) {
    p.Line(L("  ◎検討パターン") + "常時+地震時");
    p.Line(L("  ◎動水圧") + Choice(bi.DsSw() == 0, "考慮しない", "考慮する"));
  } else {
    p.Line(L("  ◎検討パターン") + "常時+引き波時");
    p.Line(L("  ◎残留水圧（引き波時）") + Choice(!bi.残留水圧考慮(), "考慮しない", "考慮する"));
    // The allowable method's uplift acts in the pull-back case only.
    if (bi.設計手法() == 0) p.Line(L("  ◎負の揚圧力（引き波時）") + Choice(!bi.揚圧力考慮(), "考慮しない", "考慮する"));
  }
  // The limit-state method's uplift (負の揚圧力(限界)) acts in the normal
  // case, whatever the pattern.
  if (bi.設計手法() != 0) p.Line(L("  ◎負の揚圧力（常時）") + Choice(!bi.限界状態揚圧力考慮(), "考慮しない", "考慮する"));
  p.Line(L("  ◎丸めの方法　") + Choice(bi.丸めSw() == 0, "四捨五入", "五捨五入"));
  p.Line("");
  p.Line("  ◎形状寸法");
  p.Line(L("   ◇天端高") + F(bi.形状標高(形状標高項目::天端高), "###0.000"));
  p.Line(L("   ◇ブロック据付高") + F(bi.形状標高(形状標高項目::ブロック据付高), "###0.000"));
  p.Line(L("   ◇盛土高") + F(bi.形状標高(形状標高項目::盛土高), "###0.000"));
  // The boundary level is printed even when the boundary does not divide the earth pressure; the
  // bracket after it tells whether it counts. Boundary 1 goes with layer B, boundary 2 with layer
  // C.
  p.Line(L("   ◇裏込土境界線１") + F(bi.形状標高(形状標高項目::裏込土境界線1), "###0.000") + "[" + Exists(bi.土圧B層()) + "]");
  p.Line(L("   ◇裏込土境界線２") + F(bi.形状標高(形状標高項目::裏込土境界線2), "###0.000") + "[" + Exists(bi.土圧C層()) + "]");
  p.Line("");
  p.Line("  ◎潮  位");
  p.Line(L("   ◇H.W.L") + F(bi.潮位(潮位項目::HWL), "###0.000"));
  p.Line(L("   ◇L.W.L") + F(bi.潮位(潮位項目::LWL), "###0.000"));
  p.Line(L("   ◇R.W.L") + F(bi.潮位(潮位項目::RWL), "###0.000"));
  p.Line("");
  p.Close();
}

// The sections of the second conditions page, each the lines of one
// group of inputs: the allowable stresses (allowable stress method) or
// the material values (limit-state method), the surcharges, the covers,
// the unit weights.
void AllowableStressSection(Page& p, const DesignCase& bi) {
  // In the unit texts the exponent stands between $U and $Z, as in N/mm$U2$Z. These marks go into
  // the file unchanged, and they take up characters in the source that a reader must not count as
  // columns.
  p.Line("  ◎許容応力度 (N/mm$U2$Z)");
  p.Line("   ◇コンクリート");
  p.Line(L("     設計基準強度       σck") + F(bi.許容応力度(許容応力度項目::設計基準強度), "###0.00"));
  p.Line(L("     許容圧縮応力度     σca") + F(bi.許容応力度(許容応力度項目::許容圧縮応力度), "###0.00"));
  p.Line(L("     許容せん断応力度   τa") + F(bi.許容応力度(許容応力度項目::許容せん断応力度), "###0.00"));
  p.Line(L("     許容付着応力度     τoa") + F(bi.許容応力度(許容応力度項目::許容付着応力度), "###0.00"));
  p.Line("");
  p.Line("   ◇主鉄筋");
  p.Line(L("     名  称") + GradeNames::AsRead(bi.鉄筋Type(鉄筋種類項目::主鉄筋)));
  p.Line(L("     許容引張応力度     σsa") + F(bi.許容応力度(許容応力度項目::鉄筋許容引張応力度), "###0.00"));
  p.Line("");
  p.Line("   ◇吊鉄筋");
  p.Line(L("     名  称") + GradeNames::AsRead(bi.鉄筋Type(鉄筋種類項目::吊鉄筋)));
  p.Line(L("     許容引張応力度     σsa") + F(bi.許容応力度(許容応力度項目::吊筋許容引張応力度), "###0.00"));
  p.Line(L("     許容せん断応力度   τa") + F(bi.許容応力度(許容応力度項目::吊筋許容せん断応力度), "###0.00"));
}

// Counterpart of AllowableStressSection for the limit-state method. The bar grades come from STnm
// here and from 鉄筋Type there, so the two methods keep separate grade inputs and a change to one
// does not show in the other's list.
void MaterialValueSection(Page& p, const DesignCase& bi) {
  p.Line("  ◎材料の特性値");
  p.Line("   ◇コンクリート");
  p.Line(L("     設計基準強度    f'ck  (N/mm$U2$Z)") + F(bi.Fck(), "###0.00"));
  p.Line(L("     ヤング係数      Ec    (kN/mm$U2$Z)") + F(bi.Ec(), "###0.00"));
  p.Line("");
  p.Line("   ◇主鉄筋");
  p.Line(L("     名  称") + GradeNames::AsRead(bi.STnm(鉄筋種類項目::主鉄筋)));
  p.Line(L("     引張降伏強度    fyk   (N/mm$U2$Z)") + F(bi.Fyk1(), "###0.00"));
  p.Line(L("     ヤング係数      Es    (kN/mm$U2$Z)") + F(bi.Es(), "###0.00"));
  p.Line("");
  p.Line("   ◇吊鉄筋");
  p.Line(L("     名  称") + GradeNames::AsRead(bi.STnm(鉄筋種類項目::吊鉄筋)));
  p.Line(L("     引張降伏強度    fyk   (N/mm$U2$Z)") + F(bi.Fyk2(), "###0.00"));
  // The choice of yield strength for T1d exists under the H19 standard only (K2007Sw 1); otherwise
  // the line is left out altogether, not printed blank.
  if (bi.K2007Sw() == 1)
    p.Line(L("     T1dに使用する降伏強度") +
           Choice(bi.吊筋降伏強度Sw() == 0, "fyvd:せん断降伏強度を使用(基準)", "fyd:引張降伏強度を使用(事例集)"));
  p.Line("");
  p.Line("  ◎ひび割れ幅Wlimに使用する係数");
  p.Line(L("     下(外)筋") + F(bi.Wlim(Wlim項目::下外筋), "#0.0000"));
  p.Line(L("     上(内)筋") + F(bi.Wlim(Wlim項目::上内筋), "#0.0000"));
}

// All three surcharges are printed whatever the check pattern, so a value can appear for a case
// that the pattern does not check.
void SurchargeSection(Page& p, const DesignCase& bi) {
  p.Line("  ◎上載荷重 (kN/m$U2$Z)");
  p.Line(L("   ◇常  時") + F(bi.上載荷重(LoadCase::kNormal), "###0.000"));
  p.Line(L("   ◇地震時") + F(bi.上載荷重(LoadCase::kSeismic), "###0.000"));
  p.Line(L("   ◇引き波時") + F(bi.上載荷重(LoadCase::kPullBack), "###0.000"));
}

void CoverSection(Page& p, const DesignCase& bi) {
  p.Line("  ◎主鉄筋のかぶり (cm)");
  p.Line(L("   ◇前  壁") + "外  " + N(bi.かぶり(かぶり項目::前壁外)) + "     内  " + N(bi.かぶり(かぶり項目::前壁内)));
  p.Line(L("   ◇底  版") + "上  " + N(bi.かぶり(かぶり項目::底版上)) + "     下  " + N(bi.かぶり(かぶり項目::底版下)));
  p.Line(L("   ◇ﾌｰﾁﾝｸﾞ") + "上  " + N(bi.かぶり(かぶり項目::フーチング上)) + "     下  " + N(bi.かぶり(かぶり項目::フーチング下)));
  // The four blanks fill the place that "外  " or "上  " takes in the rows above: one double-width
  // character and two spaces. The number thus starts in the same column.
  p.Line(L("   ◇扶  壁(純かぶり)") + Spc(4) + N(bi.かぶり(かぶり項目::扶壁純かぶり)));
  p.Line(L("   ◇扶  壁(有効かぶり)") + "1段目" + F(bi.かぶり(かぶり項目::扶壁有効かぶり1段目), "#0"));
  // The second and third layers have no label of their own; the 51 blanks stand where the first
  // layer's row has its label field.
  p.Line(Spc(51) + "2段目" + F(bi.かぶり(かぶり項目::扶壁有効かぶり2段目), "#0"));
  p.Line(Spc(51) + "3段目" + F(bi.かぶり(かぶり項目::扶壁有効かぶり3段目), "#0"));
}

void UnitWeightSection(Page& p, const DesignCase& bi) {
  p.Line("  ◎単位体積重量 (kN/m$U3$Z)");
  p.Line(L("   ◇鉄筋コンクリート") + F(bi.単重(単重項目::鉄筋コンクリート), "###0.00"));
  p.Line(L("   ◇無筋コンクリート") + F(bi.単重(単重項目::無筋コンクリート), "###0.00"));
  p.Line(L("   ◇海  水") + F(bi.単重(単重項目::海水), "###0.00"));
  // The order of these headings must follow the layer index passed to 土砂単重: 0 is layer A, 1 is B
  // and 2 is C. Each heading is followed by the wet, submerged and saturated weight of that layer.
  const char* layers[] = {"   裏込め土－Ａ層", "   裏込め土－Ｂ層", "   裏込め土－Ｃ層"};
  for (int layer = 0; layer < 3; ++layer) {
    p.Line(layers[layer]);
    p.Line(L("   ◇湿潤") + F(bi.単重(土砂単重(layer, 土砂状態::湿潤)), "###0.00"));
    p.Line(L("   ◇水中") + F(bi.単重(土砂単重(layer, 土砂状態::水中)), "###0.00"));
    p.Line(L("   ◇飽和") + F(bi.単重(土砂単重(layer, 土砂状態::飽和)), "###0.00"));
  }
}

// Second conditions page. The blank lines between the sections are written here and not by the
// sections, so either of the two method-dependent sections can stand first without changing the
// spacing.
void WritePage901_2(ReportFiles::Run& run, const DesignCase& bi) {
  Page p(run, "VT_901_2.PFM", "59");
  p.Line("【設計条件２】");
  if (bi.設計手法() == 0)
    AllowableStressSection(p, bi);
  else
    MaterialValueSection(p, bi);
  p.Line("");
  SurchargeSection(p, bi);
  p.Line("");
  CoverSection(p, bi);
  p.Line("");
  UnitWeightSection(p, bi);
  p.Line("");
  p.Line("  ◎けん引力");
  p.Line(L("   ◇作用力  (kN/m)") + F(bi.けん引力(), "###0.00"));
  p.Line(L("   ◇作用位置(標高)") + F(bi.けん引位置(), "###0.00"));
  p.Line("");
  p.Line("  ◎扶壁");
  // The counterfort spacing and effective width are not covers, but they are stored in the same
  // かぶり table and read from it by their own items.
  p.Line(L("   ◇中心間隔 Cφ (cm)") + F(bi.かぶり(かぶり項目::扶壁中心間隔), "###0.00"));
  p.Line(L("   ◇有効幅       (cm)") + F(bi.かぶり(かぶり項目::扶壁有効幅), "###0.00"));
  p.Close();
}

// A factor table read by limit state and case: ultimate normal, ultimate
// seismic and serviceability under their column headings.
using Factor = double (DesignCase::*)(限界状態項目, 荷重ケース項目) const;
// Reads three of the four combinations of limit state and case through the member pointer;
// serviceability with the second case is not read. It fits only factors that have a value in all
// three columns and an accessor of the Factor signature. The other rows are put together by hand
// in WriteSafetyFactors with the same gaps of 1, 9 and 13 blanks.
std::string FactorRow(const DesignCase& bi, Factor t) {
  return Spc(1) + F((bi.*t)(限界状態項目::終局, 荷重ケース項目::常時), "######0.00") + Spc(9) +
         F((bi.*t)(限界状態項目::終局, 荷重ケース項目::地震時引き波時), "######0.00") + Spc(13) +
         F((bi.*t)(限界状態項目::使用, 荷重ケース項目::常時), "####0.00");
}

// Called only when the chloride check is switched on, which is why the "する" in its heading is
// fixed text.
void WriteChlorideBlock(Page& p, const DesignCase& bi) {
  p.Line("");
  p.Line("  ◎塩化物イオン濃度の検討　　                     する");
  p.Line("   ◇鋼材腐食発生限界濃度       Clim(kg/m$U3$Z)        " + F(bi.Clim(), "###0.000"));
  p.Line("   ◇鋼材位置における塩化物イオン濃度の設計値Cdの");
  p.Line("     ばらつきを考慮した安全係数 γcl               " + F(bi.Gcl(), "####0.00"));
  p.Line("   ◇コンクリート表面における塩化物イオン濃度 C0  (kg/m$U3$Z)");
  // Looked up by ItemIndex of the face, so the texts must stand in the order of the C0項目 indices,
  // while the loop below sets the order of printing. A new face needs an entry in both.
  const char* faces[] = {"                                        前壁内側       ",
                         "                                        前壁外側       ",
                         "                                        底版上側       ",
                         "                                        底版下側       ",
                         "                                        フーチング     ",
                         "                                        扶壁           "};
  for (C0項目 face : {C0項目::前壁内側, C0項目::前壁外側, C0項目::底版上側, C0項目::底版下側, C0項目::フーチング, C0項目::扶壁})
    p.Line(faces[ItemIndex(face)] + F(bi.C0(face), "###0.000"));
  p.Line("   ◇設計耐用年数               T   (年)           " + F(bi.T_(), "#######0"));
  p.Line("   ◇コンクリートの塩化物イオンに対する拡散係数の");
  p.Line("     特性値                     Dk  (cm$U2$Z/年)       " + F(bi.Dk(), "###0.000"));
  p.Line("   ◇コンクリート中の塩化物イオンの移動に及ぼすひ");
  p.Line("     び割れの影響を表す定数     D0(cm$U2$Z/年)         " + F(bi.D0(), "###0.000"));
}

// The heading of a factor table: its label (26 columns), then ultimate
// normal, the ultimate second case under its name (引き波時 or 地震時) and,
// unless withoutServiceability, serviceability, which stays in its column.
std::string FactorHeading(const DesignCase& bi, const char* label, bool withoutServiceability = false) {
  // The gap before the last heading makes up for the length of the case name: 引き波時 takes 8 columns
  // and is followed by 3 blanks, 地震時 takes 6 and is followed by 5. Both come to 11, so 使用限界 starts
  // in the same column.
  const bool pullBack = bi.検討パターン() == 2;
  std::string line = std::string(label) + "終局(常時)   終局(" + bi.第二ケース名() + ")";
  if (!withoutServiceability) line += pullBack ? "   使用限界" : "     使用限界";
  return line;
}

// Opens page 902 for the limit-state method. Each group is a FactorHeading followed by its rows,
// and the hand-made rows leave a column blank or dashed where the factor has no value for that
// case.
void WriteSafetyFactors(Page& p, const DesignCase& bi) {
  p.Line("【設計条件３】");
  p.Line("  ◎安全係数");
  p.Line(FactorHeading(bi, "   ◇材料係数 γm          "));
  p.Line("    コンクリート          " + FactorRow(bi, &DesignCase::GmC));
  p.Line("    鉄  筋                " + FactorRow(bi, &DesignCase::GmS));
  p.Line("");
  p.Line(FactorHeading(bi, "   ◇荷重係数 γf          "));
  p.Line("    土  圧                " + FactorRow(bi, &DesignCase::GfD));
  p.Line("    残留水圧              " + FactorRow(bi, &DesignCase::GfS));
  p.Line("    自  重                " + FactorRow(bi, &DesignCase::GfJ));
  p.Line("    底版反力              " + FactorRow(bi, &DesignCase::GfH));
  p.Line("    上載荷重              " + FactorRow(bi, &DesignCase::GfW));
  // The traction has no factor in the second case. Spc(4) holds the place of that factor, as wide
  // as the "----" used in the axial compression row.
  p.Line("    けん引力              " + Spc(1) + F(bi.GfK(限界状態項目::終局, 荷重ケース項目::常時), "######0.00") + Spc(9) + Spc(4) + Spc(13) +
         F(bi.GfK(限界状態項目::使用, 荷重ケース項目::常時), "####0.00"));
  // The dynamic water pressure has no ultimate factor in the normal case. The 13 blanks are the 4
  // columns of that missing factor and the 9 of the gap behind it.
  p.Line("    動水圧                " + Spc(1) + Spc(13) + F(bi.GfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時), "######0.00") + Spc(13) +
         F(bi.GfDs(限界状態項目::使用, 荷重ケース項目::常時), "####0.00"));
  p.Line("    静水圧                " + FactorRow(bi, &DesignCase::GfF));
  p.Line("    背面土圧              " + FactorRow(bi, &DesignCase::GfDv));
  p.Line("    前壁摩擦力            " + FactorRow(bi, &DesignCase::GfDf));
  // The negative uplift of the limit-state method: normal case only.
  if (bi.限界状態揚圧力考慮())
    p.Line("    負の揚圧力            " + Spc(1) + F(bi.GfPu(限界状態項目::終局, 荷重ケース項目::常時), "######0.00") + Spc(9) + Spc(4) + Spc(13) +
           F(bi.GfPu(限界状態項目::使用, 荷重ケース項目::常時), "####0.00"));
  p.Line("");
  p.Line(FactorHeading(bi, "   ◇部材係数 γb          "));
  p.Line("    曲げ･軸方向耐力       " + FactorRow(bi, &DesignCase::GbA));
  // GbB depends on the limit state alone, so it does not have the Factor signature and cannot go
  // through FactorRow. The dashes mark the second case as not applicable.
  p.Line("    軸方向圧縮力          " + Spc(1) + F(bi.GbB(限界状態項目::終局), "######0.00") + Spc(9) + "----" + Spc(13) +
         F(bi.GbB(限界状態項目::使用), "####0.00"));
  p.Line("    せん断耐力            " + FactorRow(bi, &DesignCase::GbC));
  p.Line(std::string("    終局限界/地震時のγb    ") + Choice(bi.SwGb() == 0, "底版/フーチングで有効", "全部材で有効"));
  p.Line("");
  // The structure factor is printed for the two ultimate cases only, so its heading drops the
  // serviceability column to match the row below.
  p.Line(FactorHeading(bi, "   ◇構造物係数 γi        ", true));
  p.Line("                          " + Spc(1) + F(bi.GiA(限界状態項目::終局, 荷重ケース項目::常時), "######0.00") + Spc(9) +
         F(bi.GiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時), "######0.00"));
  if (bi.示方Sw() == 1) WriteChlorideBlock(p, bi);
  p.Line("");
}

// Prints the dimensions that exist for the shape. The label texts carry their own padding, so a
// new label must be filled up to the same width or its value shifts.
void WriteDimensions(Page& p, const DesignCase& bi) {
  const std::int16_t shape = bi.形状種類();
  auto line = [&](const char* label, 寸法項目 item) { p.Line(label + F(bi.寸法(item), "###0.000")); };
  line("   ◇全 高 さ                       ", 寸法項目::全高さ);
  line("   ◇全    幅                       ", 寸法項目::全幅);
  line("   ◇底 版 厚                       ", 寸法項目::底版厚);
  line("   ◇扶 壁 厚                       ", 寸法項目::扶壁厚);
  // Shape 2 (sloping front wall) reads its depth from a different item but prints it under the
  // same label.
  line("   ◇奥 行 長                       ", shape == 2 ? 寸法項目::全奥行 : 寸法項目::奥行長);
  line("   ◇前 壁 厚                       ", 寸法項目::前壁厚);
  line("   ◇ハンチ厚                       ", 寸法項目::ハンチ厚);
  // Shape 2 ends here: it gets its two front-wall dimensions and none of the counterfort top, back
  // height, footing or counterfort spacing lines, whatever the number of counterforts.
  if (shape == 2) {
    line("   ◇前壁水平距離                   ", 寸法項目::前壁水平距離);
    line("   ◇前壁鉛直部高                   ", 寸法項目::前壁鉛直部高);
    return;
  }
  line("   ◇扶壁頂長さ                     ", 寸法項目::扶壁頂長さ);
  line("   ◇扶壁背面高さ                   ", 寸法項目::扶壁背面高さ);
  // Only shapes 0 and 1 have a footing; shape 3 goes on without these three lines.
  if (shape == 0 || shape == 1) {
    line("   ◇ﾌｰﾁﾝｸﾞ長                       ", 寸法項目::フーチング長);
    line("   ◇ﾌｰﾁﾝｸﾞ厚                       ", 寸法項目::フーチング厚);
    line("   ◇ﾌｰﾁﾝｸﾞﾊﾝﾁ                      ", 寸法項目::フーチングハンチ);
  }
  // NCounterfort is a code, not a count: 0 means one counterfort and 1 means two. Spacing and
  // overhang have a meaning only with two.
  if (bi.NCounterfort() == 1) {
    line("   ◇扶壁間隔                       ", 寸法項目::扶壁間長);
    line("   ◇張出長                         ", 寸法項目::張出長);
  }
}

// For the limit-state method the safety factors come first on this page, and the page number in
// the header changes from 20 to 65 with them.
void WritePage902(ReportFiles::Run& run, const DesignCase& bi) {
  const bool limitState = bi.設計手法() == 1;
  Page p(run, "VT_902.PFM", limitState ? "65" : "20");
  if (limitState) WriteSafetyFactors(p, bi);
  p.Line("");
  p.Line("【壁体形状】");
  // Stands for shape 2 and for every value the switch does not name. The trailing blanks bring it
  // to the 19 columns of the other texts.
  const char* shapeText = "前壁傾斜           ";
  switch (bi.形状種類()) {
    case 0: shapeText = "前壁垂直/ﾌｰﾁﾝｸﾞ台形"; break;
    case 1: shapeText = "前壁垂直/ﾌｰﾁﾝｸﾞ水平"; break;
    case 3: shapeText = "前壁垂直/ﾌｰﾁﾝｸﾞなし"; break;
    default: break;
  }
  p.Line(std::string("  ◎形状種類                        ") + shapeText);
  p.Line(std::string("  ◎扶壁数                          ") + Choice(bi.NCounterfort() == 0, "1枚", "2枚"));
  p.Line("  ◎形状寸法 (m)");
  WriteDimensions(p, bi);
  p.Line("");
  p.Line("");
  p.Close();
}

// The rows of an earth-pressure profile: the top and bottom point of each
// layer, an inner change point counted twice and its second level shown as
// a ditto mark.
void EarthPressureRows(Page& p, const DesignCase& bi, std::int16_t profile, std::int32_t levelKey,
                       std::int32_t intensityKey) {
  // n change points bound n - 1 layers with two rows each. For n = 3 the rows i = 0 to 3 get the
  // numbers (i + 1) / 2 + 1 = 1, 2, 2, 3: point 2 closes the upper layer and opens the lower one,
  // and may have a different intensity in each. With n of 0 or 1 the loop does not run and no row
  // is printed.
  const int n = bi.土圧荷重変化点数(profile);
  for (int i = 0; i < 2 * (n - 1); ++i) {
    const auto point = static_cast<std::int16_t>(i);
    std::string line = Spc(10) + F((i + 1) / 2 + 1, "0");
    // These are the rows that repeat the level of the row before. The list covers up to five
    // change points, which give eight rows, i = 0 to 7. The ditto mark and the blanks are as wide
    // as the level they replace, so the intensity keeps its column.
    if (i == 2 || i == 4 || i == 6)
      line += "'      " + Spc(8);
    else
      line += "       " + W8(bi.荷重土圧(point, levelKey));
    p.Line(line + Spc(6) + W8(bi.荷重土圧(point, intensityKey)));
  }
}

// The residual water pressure has exactly two points, so unlike the earth pressure there is no
// count to read. The keys choose between the normal case and the second case.
void ResidualWaterRows(Page& p, const DesignCase& bi, std::int32_t levelKey, std::int32_t intensityKey) {
  for (std::int16_t i = 0; i < 2; ++i)
    p.Line(Spc(11) + F(i + 1, "0") + Spc(6) + W8(bi.荷重残留水圧(i, levelKey)) + Spc(6) +
           W8(bi.荷重残留水圧(i, intensityKey)));
}

// The three reaction points under one key, or under the normal and the
// seismic key side by side. A blank far intensity p2 (a triangle running
// out over the width b) prints blank, as the page shows it.
void ReactionRows(Page& p, const DesignCase& bi, std::int32_t key, bool withSeismic) {
  // Indexed by ItemIndex of the reaction item, so the order must be front intensity, rear
  // intensity, contact length.
  const char* labels[] = {"           p1      ", "           p2      ", "           b       "};
  auto Value = [&bi](地盤反力項目 item, std::int32_t k) {
    // Only the rear intensity is tested for NoValue; the other two are formatted as they are. The
    // eight blanks keep a seismic value to the right in its column.
    const double v = bi.荷重地盤反力(item, k);
    return item == 地盤反力項目::後端強度 && v == Numerics::NoValue ? Spc(8) : W8(v);
  };
  for (地盤反力項目 item : {地盤反力項目::前端強度, 地盤反力項目::後端強度, 地盤反力項目::接地長}) {
    std::string line = labels[ItemIndex(item)] + Value(item, key);
    if (withSeismic) line += Spc(6) + Value(item, LoadCase::kSeismic);
    p.Line(line);
  }
}

// The negative uplift: its intensity and where it starts.
void UpliftRows(Page& p, const char* heading, double intensity, double distance) {
  p.Line("");
  p.Line("");
  p.Line(heading);
  p.Line("   ◇揚圧力強度        (kN/m$U2$Z)       " + F(intensity, "###0.000"));
  p.Line("   ◇ﾌｰﾁﾝｸﾞからの距離      (m)       " + F(distance, "###0.000"));
}

// The load page's sections, each the lines of one load; pattern: the
// case's check pattern (0 normal only, 1 with seismic, 2 with pull-back).
constexpr const char* kLoadTableHead = "          No        標  高        強  度";

// Called only for patterns above 0, so everything other than 1 is pull-back.
const char* SecondCaseLine(std::int16_t pattern) { return pattern == 1 ? "   ◇地震時" : "   ◇引き波時"; }

// Profile 0 is the normal case and profile 1 the second case. Each has its own number of change
// points, printed above its table, so the two tables may differ in length.
void EarthPressureSection(Page& p, const DesignCase& bi, std::int16_t pattern) {
  p.Line("  ◎土  圧");
  p.Line("   ◇常  時");
  p.Line("       荷重数        " + N(bi.土圧荷重変化点数(0)));
  p.Line(kLoadTableHead);
  EarthPressureRows(p, bi, 0, LoadCase::kLevel1, LoadCase::kNormal);
  if (pattern > 0) {
    p.Line("");
    p.Line(SecondCaseLine(pattern));
    p.Line("       荷重数        " + N(bi.土圧荷重変化点数(1)));
    p.Line(kLoadTableHead);
    EarthPressureRows(p, bi, 1, LoadCase::kLevel2, LoadCase::kPullBack);
  }
}

// Both second cases, seismic and pull-back, are read under the same level and intensity keys; only
// the heading tells them apart.
void ResidualWaterSection(Page& p, const DesignCase& bi, std::int16_t pattern) {
  p.Line("  ◎残留水圧");
  p.Line("   ◇常  時");
  p.Line(kLoadTableHead);
  ResidualWaterRows(p, bi, LoadCase::kLevel1, LoadCase::kIntensity1);
  if (pattern > 0) {
    p.Line("");
    p.Line(SecondCaseLine(pattern));
    p.Line(kLoadTableHead);
    ResidualWaterRows(p, bi, LoadCase::kLevel2, LoadCase::kIntensity2);
  }
}

// Only the seismic pattern shows two cases side by side. For pull-back this prints the normal case
// alone, and PullBackSections adds the other reaction below it.
void ReactionSection(Page& p, const DesignCase& bi, std::int16_t pattern) {
  p.Line("  ◎地盤反力");
  if (pattern == 1) {
    p.Line("   ◇常時/地震時");
    p.Line("                     常  時        地震時");
    ReactionRows(p, bi, LoadCase::kNormal, true);
  } else {
    p.Line("   ◇常  時");
    p.Line("                     常  時");
    ReactionRows(p, bi, LoadCase::kNormal, false);
  }
}

// The pull-back case's own loads: its ground reaction, the wave pressure
// and, for the allowable stress method, the uplift.
void PullBackSections(Page& p, const DesignCase& bi) {
  // Carries on the ground reaction group without a heading of its own, so this function must be
  // called directly after ReactionSection.
  p.Line("");
  p.Line("   ◇引波時");
  p.Line("                     引波時");
  ReactionRows(p, bi, LoadCase::kPullBack, false);
  p.Line("");
  p.Line("");
  p.Line("  ◎引き波波圧");
  p.Line("           No        標  高      波圧強度");
  for (std::int16_t i = 0; i < 3; ++i)
    p.Line(Spc(12) + F(i + 1, "0") + Spc(6) + W8(bi.荷重引波圧(i, LoadCase::kLevel1)) + Spc(6) + W8(bi.荷重引波圧(i, LoadCase::kIntensity1)));
  // The limit-state uplift is printed by WritePage903 under the opposite test of the method, so a
  // case never gets both uplift blocks.
  if (bi.設計手法() == 0) UpliftRows(p, "  ◎負の揚圧力", bi.荷重揚圧力(揚圧力項目::揚圧力強度), bi.荷重揚圧力(揚圧力項目::フーチングからの距離));
}

// Called only for the seismic pattern with the dynamic water pressure switched on, the same
// condition under which page 901 prints that switch as considered.
void DynamicWaterSection(Page& p, const DesignCase& bi) {
  p.Line("");
  p.Line("");
  p.Line("  ◎動水圧");
  p.Line("   ◇動水圧検討潮位              " + F(bi.DsLv(), "###0.000"));
  p.Line("   ◇水深Ｈ                      " + F(bi.DsHH(), "###0.000"));
  p.Line("   ◇設計震度                    " + F(bi.DsKh(), "###0.000"));
}

// Prints the normal and the seismic values together, whatever the check pattern; the caller limits
// it to the limit-state method.
void FrontWallFrictionSection(Page& p, const DesignCase& bi) {
  p.Line("");
  p.Line("");
  p.Line("  ◎前壁摩擦力他");
  p.Line("   ◇底版前壁摩擦力  (常時)(kN/m$U2$Z)   " + F(bi.底版前壁摩擦力常時(), "###0.000"));
  p.Line("   ◇底版前壁摩擦力(地震時)(kN/m$U2$Z)   " + F(bi.底版前壁摩擦力地震(), "###0.000"));
  p.Line("   ◇底版背面土圧    (常時)(kN/m$U2$Z)   " + F(bi.底版背面土圧常時(), "###0.000"));
  p.Line("   ◇底版背面土圧  (地震時)(kN/m$U2$Z)   " + F(bi.底版背面土圧地震(), "###0.000"));
}

// Load page. The sections come in a fixed order, and those after the ground reaction begin with
// their own two blank lines, so that leaving one out leaves no gap behind.
void WritePage903(ReportFiles::Run& run, const DesignCase& bi) {
  const std::int16_t pattern = bi.検討パターン();
  Page p(run, "VT_903.PFM", "65");
  p.Line("【荷  重】");
  p.Line("");
  EarthPressureSection(p, bi, pattern);
  p.Line("");
  p.Line("");
  ResidualWaterSection(p, bi, pattern);
  p.Line("");
  p.Line("");
  ReactionSection(p, bi, pattern);
  if (pattern == 2) PullBackSections(p, bi);
  // The limit-state method's own uplift input, where it is applied.
  if (bi.設計手法() != 0 && bi.限界状態揚圧力考慮())
    UpliftRows(p, "  ◎負の揚圧力（常時）", bi.限界状態荷重揚圧力(揚圧力項目::揚圧力強度), bi.限界状態荷重揚圧力(揚圧力項目::フーチングからの距離));
  if (pattern == 1 && bi.DsSw() == 1) DynamicWaterSection(p, bi);
  if (bi.設計手法() == 1) FrontWallFrictionSection(p, bi);
  p.Close();
}

// One line per check position: its number and its height, or dashes for a
// position that is not used.
template <typename Position>
void PositionRows(Page& p, int count, Position position) {
  for (int i = 0; i < count; ++i) {
    // NoValue is the mark of an unused position and is compared exactly. A height of 0 is an
    // ordinary value and is printed as a number.
    const double value = position(static_cast<std::int16_t>(i));
    p.Line(Spc(5) + "検討面 " + N(i + 1) + Spc(29) +
           (value == Numerics::NoValue ? std::string("  ------") : F(value, "###0.000")));
  }
}

// Last page: the check positions, the options of the checks and the hanging-bar inputs. Most
// options are stored as codes, which the page turns into the wording of the choice.
void WritePage904(ReportFiles::Run& run, const DesignCase& bi) {
  const bool limitState = bi.設計手法() == 1;
  Page p(run, "VT_904.PFM", "39");
  p.Line("");
  p.Line("");
  p.Line("【検討位置】");
  p.Line("  ◎前壁検討位置");
  // The lambda adapts the accessor to PositionRows, which knows nothing of the case. The count
  // must stay within the positions the accessor holds: four for the front wall, two for the
  // counterfort.
  PositionRows(p, 4, [&bi](std::int16_t i) { return bi.検討前壁(i); });
  p.Line("");
  p.Line("  ◎底版検討位置");
  p.Line(std::string("     検討断面数                              ") +
         Choice(bi.検討底盤() == 0, "２箇所検討", "３箇所検討"));
  p.Line("");
  p.Line("  ◎扶壁検討位置");
  PositionRows(p, 2, [&bi](std::int16_t i) { return bi.検討扶壁(i); });
  p.Line("");
  p.Line(std::string("  ◎扶壁検討時外力                        ") +
         Choice(bi.FGaiSw() == 0, "底版上面までを考慮する", "底版下面までを考慮する"));
  p.Line(std::string("  ◎扶壁有効幅                            ") +
         Choice(bi.CounterfortBe() == 0, "片側にスラブがある場合", "両側にスラブがある場合"));
  p.Line(std::string("  ◎フーチングせん断力照査位置            ") +
         Choice(bi.FcgSsw() == 0, "付根位置", "付根位置からﾌｰﾁﾝｸﾞ高/2離れた位置"));
  p.Line(std::string("  ◎扶壁有効被りの補正                    ") + Choice(bi.CounterfortDsw() == 0, "換算しない", "換算する"));
  p.Line("");
  p.Line("");
  p.Line("【吊鉄筋】");
  // 吊筋数 is a code and not the number of bars: 0 stands for 3 bars, 1 for 4 and every other value
  // for 6.
  const char* bars = bi.吊筋数() == 0 ? "3本" : bi.吊筋数() == 1 ? "4本" : "6本";
  p.Line(std::string("  ◎吊鉄筋数                              ") + bars);
  p.Line(std::string("  ◎吊鉄筋の状態                          ") +
         Choice(bi.吊筋状態() == 0, "扶壁に吊筋配置", "扶壁に孔配置"));
  p.Line(std::string("  ◎吊鉄筋                                ") +
         Choice(bi.吊筋Dptn() == 0, "前壁側のみ計算", "前壁/扶壁それぞれ計算"));
  p.Line("");
  p.Line("  ◎不均等係数 k                            " + F(bi.吊筋k(), "##0.00"));
  p.Line("  ◎ｺﾝｸﾘｰﾄ強度 t週間                        " + F(bi.吊筋t(), "##0"));
  // These factors belong to the limit-state method. The other branch prints the same five labels
  // with dashes, so the lines below stand at the same height under both methods.
  if (limitState) {
    const char* gc = bi.吊筋Gc() == 0 ? "終局常時" : bi.吊筋Gc() == 1 ? "使用時" : "終局地震時";
    p.Line("  ◎吊筋径計算 γb                          " + F(bi.吊筋Gb(), "##0.00"));
    p.Line("  ◎埋込長計算 α                           " + F(bi.吊筋Alf(), "##0.00"));
    p.Line("  ◎吊筋径計算 γf                          " + F(bi.吊筋γf(), "##0.00"));
    p.Line("  ◎吊筋径計算 γi                          " + F(bi.吊筋γi(), "##0.00"));
    p.Line(std::string("  ◎埋込長計算のfbodのγｃ                  ") + gc);
  } else {
    p.Line("  ◎吊筋径計算 γb                             -----");
    p.Line("  ◎埋込長計算 α                              -----");
    p.Line("  ◎吊筋径計算 γf                             -----");
    p.Line("  ◎吊筋径計算 γi                             -----");
    p.Line("  ◎埋込長計算のfbodのγｃ                     -----");
  }
  p.Line("");
  p.Line("  ◎寸  法 (m)");
  p.Line("   ◇ h1                                    " + F(bi.吊筋(吊筋項目::吊点立上り高), "###0.000"));
  p.Line("   ◇ h2                                    " + F(bi.吊筋(吊筋項目::扶壁側設置高), "###0.000"));
  p.Line("   ◇ b                                     " + F(bi.吊筋(吊筋項目::吊筋間隔大), "###0.000"));
  p.Line("   ◇ l                                     " + F(bi.吊筋(吊筋項目::扶壁側設置幅), "###0.000"));
  p.Close();
}

}  // namespace

// Writes the main file of the list and its five pages into run. The main file stays open while the
// pages are written, each to a file of its own, and is closed last.
void PrintInputCheck(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile file = ReportFiles::OpenOutput(run, "PRINT09.PDT");
  ReportFiles::OutputFile& f = file;
  ReportFiles::WriteLine(f, "入力データチェックリスト");
  ReportFiles::WriteLine(f, ReportFiles::GetStampLine(run, bi));
  // These names must match the ones the page writers below pass to Page. A new page needs both an
  // entry here and a call below; with only one of them the list would name a file that is not
  // written, or leave out one that is.
  for (const char* line :
       {"$1  VT_901.PFM", "$1  VT_901_2.PFM", "$0  VT_902.PFM", "$0  VT_903.PFM", "$0  VT_904.PFM"})
    ReportFiles::WriteLine(f, line);
  WritePage901(run, bi);
  WritePage901_2(run, bi);
  WritePage902(run, bi);
  WritePage903(run, bi);
  WritePage904(run, bi);
  file.Close();
}

}  // namespace InputListChapter
