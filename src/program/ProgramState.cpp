#include "program/ProgramState.h"

#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/block/InclinedBlockViews.h"
#include "base/BarTables.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "printfile/ReportFiles.h"
#include "reports/HangingBarChapter.h"
#include "reports/ReportRun.h"

namespace ProgramState {

void ResetProgram() {
  BarTables::Reset();
  ReportFiles::Reset();
  HangingBarChapter::Reset();
  ReportRun::Reset();
  Session::ResetOptions();
  Session::ResetOffsetX();
  BlockViews::Reset();
  InclinedBlockViews::Reset();
  // Every module with data of its own adds its reset above this line.
  Session::DiscardCurrentCase();
}

}  // namespace ProgramState
