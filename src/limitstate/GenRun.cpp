#include "limitstate/GenRun.h"

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"

namespace GenRun {

namespace {

// Only the shape types with a footing check it.
bool HasFooting() {
  const std::int16_t shape = Typedef::BlockInfo().形状種類();
  return shape == 0 || shape == 1;
}

}  // namespace

void RunAll() {
  Typedef::BlockInfo().ResultsValid = 0;
  Gen_CalA::GenMaterial();
  Gen_CalA::GenMaeForces();
  Gen_CalA::GenMaeBending();
  Gen_CalA::GenMaeService();
  Gen_CalA::GenMaeShear();
  Gen_CalB::GenTeiForces();
  Gen_CalB::GenTeiBending();
  Gen_CalB::GenTeiService();
  Gen_CalB::GenTeiShear();
  if (HasFooting()) {
    Gen_CalC::GenFucForces();
    Gen_CalC::GenFucBending();
    Gen_CalC::GenFucService();
    Gen_CalC::GenFucShear();
  }
  Gen_CalD::GenFhkForces();
  Gen_CalD::GenFhkBending();
  Gen_CalD::GenFhkService();
  Gen_CalD::GenFhkShear();
  Gen_CalD::GenNukLoad();
  Gen_CalD::GenNukCheck();
  Typedef::BlockInfo().ResultsValid = -1;
}

void RecheckMember(Member member) {
  switch (member) {
    case Member::FrontWall:
      Gen_CalA::GenMaeBending();
      Gen_CalA::GenMaeService();
      Gen_CalA::GenMaeShear();
      Gen_CalA::GenMaeShowGrid();
      break;
    case Member::BaseSlab:
      Gen_CalB::GenTeiBending();
      Gen_CalB::GenTeiService();
      Gen_CalB::GenTeiShear();
      Gen_CalB::GenTeiShowGrid();
      break;
    case Member::Footing:
      Gen_CalC::GenFucBending();
      Gen_CalC::GenFucService();
      Gen_CalC::GenFucShear();
      Gen_CalC::GenFucShowGrid();
      break;
    case Member::Counterfort:
      Gen_CalD::GenFhkBending();
      Gen_CalD::GenFhkService();
      Gen_CalD::GenFhkShear();
      Gen_CalD::GenFhkShowGrid();
      break;
    case Member::PullOut:
      Gen_CalD::GenNukCheck();
      Gen_CalD::GenNukShowGrid();
      break;
  }
}

void RunForceStage() {
  Typedef::BlockInfo().ResultsValid = 0;
  Gen_CalA::GenMaterial();
  Gen_CalA::GenMaeForces();
  Gen_CalB::GenTeiForces();
  if (HasFooting()) Gen_CalC::GenFucForces();
  Gen_CalD::GenFhkForces();
  Gen_CalD::GenNukLoad();
  Typedef::BlockInfo().ResultsValid = -1;
}

}  // namespace GenRun
