#include "program/ProgramState.h"

#include "design/Typedef.h"
#include "figures/block/Figure01.h"
#include "figures/block/Figure02.h"
#include "base/Typedef1.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"
#include "limitstate/LimitStateResults.h"
#include "printfile/PrnSub90.h"
#include "reports/PrnSub07.h"
#include "reports/ReportRun.h"

namespace ProgramState {

void ResetProgram() {
  Gen_CalA::Reset();
  Gen_CalC::Reset();
  Gen_CalD::Reset();
  ResetLastResults();
  Typedef1::Reset();
  PrnSub90::Reset();
  PrnSub07::Reset();
  ReportRun::Reset();
  Typedef::ResetOptions();
  Typedef::ResetOffsetX();
  Figure01::Reset();
  Figure02::Reset();
  // Every module with data of its own adds its reset above this line.
  Typedef::DiscardBlockInfo();
}

}  // namespace ProgramState
