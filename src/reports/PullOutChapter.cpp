// Chapter 6 "抜け出しに対する検討" under the allowable stress method: for the
// joint of the front wall and of the base slab with the counterfort, the
// pull-out load, the tension the joint bars take, the required and the
// provided bar area and the bar stress against the allowable stress.
#include "allowable/PullOutCheck.h"
#include "reports/PullOutChapter.h"

#include <cstdint>
#include <string>

#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "printfile/ReportFiles.h"

namespace PullOutChapter {

using ReportFiles::Key3;
using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

// The joint bars: the main bar, then the alternate bar when it is another
// kind.
std::string BarText(std::int16_t main, std::int16_t alternate) {
  std::string text = BarTables::RebarItem(main, 0).Text();
  if (alternate >= 1 && alternate != main) text += "  " + BarTables::RebarItem(alternate, 0).Text();
  return text;
}

// The bar stress against the allowable one. A joint whose bars are missing
// (no area) while it carries a tension does not pass, whatever the stress
// of the missing bars reads.
std::string Sign(double sigmaSa, double sigmaS, double area, double tension) {
  if (area == 0 && tension > 0) return "＞";
  if (sigmaS < sigmaSa) return "＜";
  if (sigmaS > sigmaSa) return "＞";
  return "＝";
}

}  // namespace

void PrintPullOut(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT06.PDT", "抜け出しの検討", "抜け出しに対する検討");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$0  VT_602.PFM");
  PrintFixedLine(f, "001 ", "  ###0.0", bi.許容応力度(許容応力度項目::鉄筋許容引張応力度));

  for (std::int16_t k = 0; k <= 1; ++k) {
    const int base = 20 * k;
    using V = PullOutCheckValues;
    const struct {
      int offset;
      double V::*value;
      const char* mask;
    } rows[] = {{11, &V::load, " ##0.000"},  {12, &V::width, " ##0.000"},   {13, &V::tension, " ##0.000"},
                {14, &V::AsRequired, " ###0.00"}, {17, &V::rows, "     ##0"}, {18, &V::barCount, "     ##0"},
                {19, &V::As, " ###0.00"},    {20, &V::sigmaS, "###0.0"}};
    const V v = PullOutCheck(bi, k);
    for (const auto& row : rows) PrintFixedLine(f, Key3(base + row.offset), row.mask, v.*row.value);
    WriteLine(f, Key3(base + 15) + BarText(bi.抜出鉄筋種別(k, 0), bi.抜出鉄筋種別(k, 1)));
    PrintFixedLine(f, Key3(base + 16), "   ####0", bi.抜出鉄筋ピッチ(k));
    const std::string sign = Sign(bi.許容応力度(許容応力度項目::鉄筋許容引張応力度), v.sigmaS, v.As, v.tension);
    WriteLine(f, Key3(base + 21) + sign);
    // The verdict: within the allowable stress (＜ or ＝) it holds. The
    // front wall's joint takes its load from the front-wall check
    // positions: without one it has no load and is not checked.
    const bool unchecked = k == 0 && bi.検討前壁数() == 0;
    WriteLine(f, Key3(base + 23) + (unchecked ? "－" : sign == "＞" ? "NG" : "OK"));
    // A joint without bars that has a tension to carry says so beside its
    // bar area.
    if (v.As == 0 && v.tension > 0) WriteLine(f, Key3(base + 22) + "鉄筋なし");
  }
  if (bi.検討前壁数() == 0) WriteLine(f, "$0  VT_602N.PFM");
  chapter.Close();
}

}  // namespace PullOutChapter
