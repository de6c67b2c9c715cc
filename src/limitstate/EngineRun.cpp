#include "limitstate/EngineRun.h"

#include "design/DesignCase.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "limitstate/LimitStateResults.h"
#include "limitstate/ResultGridSteps.h"

namespace EngineRun {

namespace {

// Only the shape types with a footing check it.
bool HasFooting(const DesignCase& designCase) {
  const std::int16_t shape = designCase.形状種類();
  return shape == 0 || shape == 1;
}

// Fresh results, made on the heap: they are too large for the stack.
Run Start() { return {std::make_unique<LimitStateResults>(), nullptr}; }

}  // namespace

Run RunAll(const DesignCase& designCase) {
  Run run = Start();
  LimitStateResults& results = *run.results;
  try {
    LimitStateMaterial::GenMaterial(designCase, results);
    LimitStateFrontWall::GenFrontWallForces(designCase, results);
    LimitStateFrontWall::GenFrontWallBending(designCase, results);
    LimitStateFrontWall::GenFrontWallService(designCase, results);
    LimitStateFrontWall::GenFrontWallShear(designCase, results);
    LimitStateBaseSlab::GenBaseSlabForces(designCase, results);
    LimitStateBaseSlab::GenBaseSlabBending(designCase, results);
    LimitStateBaseSlab::GenBaseSlabService(designCase, results);
    LimitStateBaseSlab::GenBaseSlabShear(designCase, results);
    if (HasFooting(designCase)) {
      LimitStateFooting::GenFootingForces(designCase, results);
      LimitStateFooting::GenFootingBending(designCase, results);
      LimitStateFooting::GenFootingService(designCase, results);
      LimitStateFooting::GenFootingShear(designCase, results);
    }
    LimitStateCounterfort::GenCounterfortForces(designCase, results);
    LimitStateCounterfort::GenCounterfortBending(designCase, results);
    LimitStateCounterfort::GenCounterfortService(designCase, results);
    LimitStateCounterfort::GenCounterfortShear(designCase, results);
    LimitStateCounterfort::GenPullOutLoad(designCase, results);
    LimitStateCounterfort::GenPullOutCheck(designCase, results);
  } catch (...) {
    run.failure = std::current_exception();
  }
  return run;
}

void RecheckMember(const DesignCase& designCase, Member member, LimitStateResults& results,
                   ResultGridSteps::View* view) {
  switch (member) {
    case Member::FrontWall:
      LimitStateFrontWall::GenFrontWallBending(designCase, results);
      LimitStateFrontWall::GenFrontWallService(designCase, results);
      LimitStateFrontWall::GenFrontWallShear(designCase, results);
      LimitStateFrontWall::GenFrontWallShowGrid(designCase, results, view);
      break;
    case Member::BaseSlab:
      LimitStateBaseSlab::GenBaseSlabBending(designCase, results);
      LimitStateBaseSlab::GenBaseSlabService(designCase, results);
      LimitStateBaseSlab::GenBaseSlabShear(designCase, results);
      LimitStateBaseSlab::GenBaseSlabShowGrid(designCase, results, view);
      break;
    case Member::Footing:
      LimitStateFooting::GenFootingBending(designCase, results);
      LimitStateFooting::GenFootingService(designCase, results);
      LimitStateFooting::GenFootingShear(designCase, results);
      LimitStateFooting::GenFootingShowGrid(designCase, results, view);
      break;
    case Member::Counterfort:
      LimitStateCounterfort::GenCounterfortBending(designCase, results);
      LimitStateCounterfort::GenCounterfortService(designCase, results);
      LimitStateCounterfort::GenCounterfortShear(designCase, results);
      LimitStateCounterfort::GenCounterfortShowGrid(designCase, results, view);
      break;
    case Member::PullOut:
      LimitStateCounterfort::GenPullOutCheck(designCase, results);
      LimitStateCounterfort::GenPullOutShowGrid(designCase, results, view);
      break;
  }
}

Run RunForceStage(const DesignCase& designCase) {
  Run run = Start();
  LimitStateResults& results = *run.results;
  try {
    LimitStateMaterial::GenMaterial(designCase, results);
    LimitStateFrontWall::GenFrontWallForces(designCase, results);
    LimitStateBaseSlab::GenBaseSlabForces(designCase, results);
    if (HasFooting(designCase)) LimitStateFooting::GenFootingForces(designCase, results);
    LimitStateCounterfort::GenCounterfortForces(designCase, results);
    LimitStateCounterfort::GenPullOutLoad(designCase, results);
  } catch (...) {
    run.failure = std::current_exception();
  }
  return run;
}

}  // namespace EngineRun
