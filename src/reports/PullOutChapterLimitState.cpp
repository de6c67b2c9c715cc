// Chapter 6 "抜け出しに対する検討" under the limit-state method: for each
// joint of a counterfort (with the front wall, with the base slab) and
// each load case the design tension of the joint bars, their design
// tensile capacity and the ratio of the two with its judgement, as the
// engine computed them (LimitStateCounterfort).
#include "reports/PullOutChapterLimitState.h"

#include <cstdint>

#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/Counterfort.h"
#include "printfile/ReportFiles.h"

namespace PullOutChapterLimitState {

using ReportFiles::Key2;
using ReportFiles::PrintValueLine;
using ReportFiles::WriteLine;

void PrintPullOutLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results) {
  namespace D = LimitStateCounterfort;
  // The member factor of the capacity as the engine took it: the seismic
  // one only with SwGb.
  const double gb[2] = {bi.GbA(限界状態項目::終局, 荷重ケース項目::常時),
                        bi.GbA(限界状態項目::終局, bi.SwGb() != 0 ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)};
  ReportFiles::OutputFile chapter = ReportFiles::OpenOutput(run, "PRINT06G.PDT");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "抜け出しの検討");
  WriteLine(f, ReportFiles::GetStampLine(run, bi));
  WriteLine(f, "$M0 抜け出しに対する検討");
  WriteLine(f, "$1  LG_601.PFM");
  WriteLine(f, "$0  LG_602.PFM");
  WriteLine(f, std::string("99  ") + bi.第二ケース名());
  for (std::int16_t k = 0; k <= 1; ++k) {
    for (std::int16_t j = 0; j <= 1; ++j) {
      const int r = 20 * (2 * k + j);
      PrintValueLine(f, r, "####0.000 ", results.counterforts.pullOut[k].cases[j].p);
      PrintValueLine(f, r + 1, "####0.000 ", results.counterforts.pullOut[k].cases[j].B);
      PrintValueLine(f, r + 2, "####0.000 ", results.counterforts.pullOut[k].cases[j].Td);
      WriteLine(f, Key2(r + 3) + BarTables::RebarItem(bi.JointBarKind[k], 0).Text() + " ");
      PrintValueLine(f, r + 4, "########0 ", bi.JointBarPitch[k]);
      PrintValueLine(f, r + 5, "########0 ", 2);
      PrintValueLine(f, r + 6, "########0 ", results.counterforts.pullOut[k].barCount);
      PrintValueLine(f, r + 7, "#####0.00 ", results.counterforts.pullOut[k].cases[j].As);
      PrintValueLine(f, r + 8, "#####0.00 ", gb[j]);
      // Nud, the capacity, and the ratio γi·Td/Nud.
      PrintValueLine(f, r + 9, "####0.000 ", results.counterforts.pullOut[k].cases[j].Nud);
      PrintValueLine(f, r + 10, "#####0.00 ", bi.GiA(限界状態項目::終局, k荷重ケース[j]));
      WriteLine(f, Key2(r + 11) + results.counterforts.pullOut[k].cases[j].judge);
      PrintValueLine(f, r + 12, "####0.000 ", results.counterforts.pullOut[k].cases[j].ratio);
    }
  }
  // The front wall's joint takes its load from the front-wall check
  // positions: without one it has no load and is not checked.
  if (bi.検討前壁数() == 0) WriteLine(f, "$0  LG_602N.PFM");
  chapter.Close();
}

}  // namespace PullOutChapterLimitState
