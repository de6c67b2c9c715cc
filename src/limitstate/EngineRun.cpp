#include "limitstate/EngineRun.h"

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "limitstate/LimitStateResults.h"

namespace EngineRun {

namespace {

// Only the shape types with a footing check it.
bool HasFooting() {
  const std::int16_t shape = Session::CurrentCase().形状種類();
  return shape == 0 || shape == 1;
}

}  // namespace

void RunAll() {
  LimitStateResults& results = LastResults();
  Session::CurrentCase().ResultsValid = 0;
  results.counterforts.CounterfortTrace.clear();
  LimitStateFrontWall::GenMaterial(Session::CurrentCase(), results);
  LimitStateFrontWall::GenFrontWallForces(results);
  LimitStateFrontWall::GenFrontWallBending(results);
  LimitStateFrontWall::GenFrontWallService(results);
  LimitStateFrontWall::GenFrontWallShear(results);
  LimitStateBaseSlab::GenBaseSlabForces(results);
  LimitStateBaseSlab::GenBaseSlabBending(results);
  LimitStateBaseSlab::GenBaseSlabService(results);
  LimitStateBaseSlab::GenBaseSlabShear(results);
  if (HasFooting()) {
    LimitStateFooting::GenFootingForces(results);
    LimitStateFooting::GenFootingBending(results);
    LimitStateFooting::GenFootingService(results);
    LimitStateFooting::GenFootingShear(results);
  }
  LimitStateCounterfort::GenCounterfortForces(results);
  LimitStateCounterfort::GenCounterfortBending(results);
  LimitStateCounterfort::GenCounterfortService(results);
  LimitStateCounterfort::GenCounterfortShear(results);
  LimitStateCounterfort::GenPullOutLoad(results);
  LimitStateCounterfort::GenPullOutCheck(results);
  Session::CurrentCase().ResultsValid = -1;
}

void RecheckMember(Member member) {
  LimitStateResults& results = LastResults();
  switch (member) {
    case Member::FrontWall:
      LimitStateFrontWall::GenFrontWallBending(results);
      LimitStateFrontWall::GenFrontWallService(results);
      LimitStateFrontWall::GenFrontWallShear(results);
      LimitStateFrontWall::GenFrontWallShowGrid(results);
      break;
    case Member::BaseSlab:
      LimitStateBaseSlab::GenBaseSlabBending(results);
      LimitStateBaseSlab::GenBaseSlabService(results);
      LimitStateBaseSlab::GenBaseSlabShear(results);
      LimitStateBaseSlab::GenBaseSlabShowGrid(results);
      break;
    case Member::Footing:
      LimitStateFooting::GenFootingBending(results);
      LimitStateFooting::GenFootingService(results);
      LimitStateFooting::GenFootingShear(results);
      LimitStateFooting::GenFootingShowGrid(results);
      break;
    case Member::Counterfort:
      LimitStateCounterfort::GenCounterfortBending(results);
      LimitStateCounterfort::GenCounterfortService(results);
      LimitStateCounterfort::GenCounterfortShear(results);
      LimitStateCounterfort::GenCounterfortShowGrid(results);
      break;
    case Member::PullOut:
      LimitStateCounterfort::GenPullOutCheck(results);
      LimitStateCounterfort::GenPullOutShowGrid(results);
      break;
  }
}

void RunForceStage() {
  LimitStateResults& results = LastResults();
  Session::CurrentCase().ResultsValid = 0;
  results.counterforts.CounterfortTrace.clear();
  LimitStateFrontWall::GenMaterial(Session::CurrentCase(), results);
  LimitStateFrontWall::GenFrontWallForces(results);
  LimitStateBaseSlab::GenBaseSlabForces(results);
  if (HasFooting()) LimitStateFooting::GenFootingForces(results);
  LimitStateCounterfort::GenCounterfortForces(results);
  LimitStateCounterfort::GenPullOutLoad(results);
  Session::CurrentCase().ResultsValid = -1;
}

}  // namespace EngineRun
