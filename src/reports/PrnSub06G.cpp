// Chapter 6 "抜け出しに対する検討" under the limit-state method: for each
// joint of a counterfort (with the front wall, with the base slab) and
// each load case the design tension of the joint bars, their design
// tensile capacity and the ratio of the two with its judgement, as the
// engine computed them (Gen_CalD).
#include "reports/PrnSub06G.h"

#include <cstdint>

#include "base/Typedef1.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalD.h"
#include "printfile/PrnSub90.h"

namespace PrnSub06G {

using PrnSub90::Key2;
using PrnSub90::PrintValueLine;
using PrnSub90::WriteLine;

void PrintPullOutG(CBlockInfo& bi) {
  namespace D = Gen_CalD;
  // The member factor of the capacity as the engine took it: the seismic
  // one only with SwGb.
  const double gb[2] = {bi.GbA(0, 0), bi.SwGb() != 0 ? bi.GbA(0, 1) : bi.GbA(0, 0)};
  PrnSub90::OutputFile chapter = PrnSub90::OpenOutput("PRINT06G.PDT");
  PrnSub90::OutputFile& f = chapter;
  WriteLine(f, "抜け出しの検討");
  WriteLine(f, PrnSub90::GetStampLine(bi));
  WriteLine(f, "$M0 抜け出しに対する検討");
  WriteLine(f, "$1  LG_601.PFM");
  WriteLine(f, "$0  LG_602.PFM");
  for (std::int16_t k = 0; k <= 1; ++k) {
    for (std::int16_t j = 0; j <= 1; ++j) {
      const int r = 20 * (2 * k + j);
      PrintValueLine(f, r, "####0.000 ", LastResults().counterforts.NukP[k][j]);
      PrintValueLine(f, r + 1, "####0.000 ", LastResults().counterforts.NukB[k][j]);
      PrintValueLine(f, r + 2, "####0.000 ", LastResults().counterforts.NukTd[k][j]);
      WriteLine(f, Key2(r + 3) + Typedef1::RebarItem(Typedef::BlockInfo().JointBarKind[k], 0).Text() + " ");
      PrintValueLine(f, r + 4, "########0 ", Typedef::BlockInfo().JointBarPitch[k]);
      PrintValueLine(f, r + 5, "########0 ", 2);
      PrintValueLine(f, r + 6, "########0 ", LastResults().counterforts.NukBarCount[k]);
      PrintValueLine(f, r + 7, "#####0.00 ", LastResults().counterforts.NukAs[k][j]);
      PrintValueLine(f, r + 8, "#####0.00 ", gb[j]);
      // Nud, the capacity, and the ratio γi·Td/Nud.
      PrintValueLine(f, r + 9, "####0.000 ", LastResults().counterforts.NukGb[k][j]);
      PrintValueLine(f, r + 10, "#####0.00 ", bi.GiA(0, j));
      WriteLine(f, Key2(r + 11) + LastResults().counterforts.NukJudge[k][j]);
      PrintValueLine(f, r + 12, "####0.000 ", LastResults().counterforts.NukNud[k][j]);
    }
  }
  chapter.Close();
}

}  // namespace PrnSub06G
