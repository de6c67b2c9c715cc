/*
 * Drives the limit-state steps on the shared LastResults, in the order their data needs:
 * materials, then forces, then checks. RunAll does everything, RunForceStage stops after the
 * forces, and RecheckMember repeats the checks of one member on stored forces and refreshes its
 * grid. The two runs hold ResultsValid at 0 while they work.
 */
#include "limitstate/GenRun.h"

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"
#include "limitstate/LimitStateResults.h"

namespace GenRun {

namespace {

// Only the shape types with a footing check it.
bool HasFooting() {
  const std::int16_t shape = Typedef::BlockInfo().形状種類();
  return shape == 0 || shape == 1;
}

}  // namespace

void RunAll() {
  LimitStateResults& results = LastResults();
  // Cleared first and set to -1 only at the end, so a step that throws leaves the results marked
  // invalid.
  Typedef::BlockInfo().ResultsValid = 0;
  results.counterforts.FhkTrace.clear();
  Gen_CalA::GenMaterial(Typedef::BlockInfo(), results);
  Gen_CalA::GenMaeForces(results);
  // Bending goes before service and shear, which take the effective depth, steel area and steel
  // ratio it stores.
  Gen_CalA::GenMaeBending(results);
  Gen_CalA::GenMaeService(results);
  Gen_CalA::GenMaeShear(results);
  Gen_CalB::GenTeiForces(results);
  Gen_CalB::GenTeiBending(results);
  Gen_CalB::GenTeiService(results);
  Gen_CalB::GenTeiShear(results);
  // For other shapes the footing steps are skipped and results.footing is not written.
  if (HasFooting()) {
    Gen_CalC::GenFucForces(results);
    Gen_CalC::GenFucBending(results);
    Gen_CalC::GenFucService(results);
    Gen_CalC::GenFucShear(results);
  }
  Gen_CalD::GenFhkForces(results);
  Gen_CalD::GenFhkBending(results);
  Gen_CalD::GenFhkService(results);
  Gen_CalD::GenFhkShear(results);
  Gen_CalD::GenNukLoad(results);
  Gen_CalD::GenNukCheck(results);
  Typedef::BlockInfo().ResultsValid = -1;
}

// Materials and forces are not recomputed, so RunAll or RunForceStage must have filled them.
// Bending is repeated first because a changed bar alters the section values the later checks read.
// The footing case does not test the shape; that is left to the caller.
void RecheckMember(Member member) {
  LimitStateResults& results = LastResults();
  switch (member) {
    case Member::FrontWall:
      Gen_CalA::GenMaeBending(results);
      Gen_CalA::GenMaeService(results);
      Gen_CalA::GenMaeShear(results);
      Gen_CalA::GenMaeShowGrid(results);
      break;
    case Member::BaseSlab:
      Gen_CalB::GenTeiBending(results);
      Gen_CalB::GenTeiService(results);
      Gen_CalB::GenTeiShear(results);
      Gen_CalB::GenTeiShowGrid(results);
      break;
    case Member::Footing:
      Gen_CalC::GenFucBending(results);
      Gen_CalC::GenFucService(results);
      Gen_CalC::GenFucShear(results);
      Gen_CalC::GenFucShowGrid(results);
      break;
    case Member::Counterfort:
      Gen_CalD::GenFhkBending(results);
      Gen_CalD::GenFhkService(results);
      Gen_CalD::GenFhkShear(results);
      Gen_CalD::GenFhkShowGrid(results);
      break;
    case Member::PullOut:
      Gen_CalD::GenNukCheck(results);
      Gen_CalD::GenNukShowGrid(results);
      break;
  }
}

// Writes no check results: those in LastResults stay as they were until RecheckMember or RunAll
// computes them again.
void RunForceStage() {
  LimitStateResults& results = LastResults();
  Typedef::BlockInfo().ResultsValid = 0;
  results.counterforts.FhkTrace.clear();
  Gen_CalA::GenMaterial(Typedef::BlockInfo(), results);
  Gen_CalA::GenMaeForces(results);
  Gen_CalB::GenTeiForces(results);
  if (HasFooting()) Gen_CalC::GenFucForces(results);
  Gen_CalD::GenFhkForces(results);
  Gen_CalD::GenNukLoad(results);
  Typedef::BlockInfo().ResultsValid = -1;
}

}  // namespace GenRun
