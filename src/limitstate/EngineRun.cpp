/*
 * Runs the limit-state calculation by walking the one step list and handing each chosen step to
 * the generator of its member. All steps of a run share one results object, where later steps find
 * what earlier ones stored, so the list's order has to hold. Full and force-stage runs differ only
 * in the predicate that picks steps, and they return a failure as a value. Rechecking a member
 * works on the caller's results and lets the exception through.
 */
#include "limitstate/EngineRun.h"

#include "design/DesignCase.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/EngineSteps.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "limitstate/LimitStateResults.h"

namespace EngineRun {

namespace {

// Only the shape types with a footing check it.
bool HasFooting(const DesignCase& designCase) {
  const std::int16_t shape = designCase.形状種類();
  return shape == 0 || shape == 1;
}

// Fresh results, made on the heap: they are too large for the stack.
Run Start() { return {std::make_unique<LimitStateResults>(), nullptr}; }

using EngineSteps::Kind;
using EngineSteps::Step;
using EngineSteps::StepInfo;

// Runs one step of the list.
void RunStep(Step step, const DesignCase& d, LimitStateResults& r) {
  // There is no default: a step added to the list also needs a case here, or it would be passed
  // over without an error.
  switch (step) {
    case Step::Material: LimitStateMaterial::GenMaterial(d, r); break;
    case Step::FrontWallForces: LimitStateFrontWall::GenFrontWallForces(d, r); break;
    case Step::FrontWallBending: LimitStateFrontWall::GenFrontWallBending(d, r); break;
    case Step::FrontWallService: LimitStateFrontWall::GenFrontWallService(d, r); break;
    case Step::FrontWallShear: LimitStateFrontWall::GenFrontWallShear(d, r); break;
    case Step::BaseSlabForces: LimitStateBaseSlab::GenBaseSlabForces(d, r); break;
    case Step::BaseSlabBending: LimitStateBaseSlab::GenBaseSlabBending(d, r); break;
    case Step::BaseSlabService: LimitStateBaseSlab::GenBaseSlabService(d, r); break;
    case Step::BaseSlabShear: LimitStateBaseSlab::GenBaseSlabShear(d, r); break;
    case Step::FootingForces: LimitStateFooting::GenFootingForces(d, r); break;
    case Step::FootingBending: LimitStateFooting::GenFootingBending(d, r); break;
    case Step::FootingService: LimitStateFooting::GenFootingService(d, r); break;
    case Step::FootingShear: LimitStateFooting::GenFootingShear(d, r); break;
    case Step::CounterfortForces: LimitStateCounterfort::GenCounterfortForces(d, r); break;
    case Step::CounterfortBending: LimitStateCounterfort::GenCounterfortBending(d, r); break;
    case Step::CounterfortService: LimitStateCounterfort::GenCounterfortService(d, r); break;
    case Step::CounterfortShear: LimitStateCounterfort::GenCounterfortShear(d, r); break;
    case Step::PullOutLoad: LimitStateCounterfort::GenPullOutLoad(d, r); break;
    case Step::PullOutCheck: LimitStateCounterfort::GenPullOutCheck(d, r); break;
  }
}

// The steps of the list that take, in their order, and stops at the first
// that fails.
template <class Takes>
Run RunSteps(const DesignCase& designCase, Takes takes) {
  // Made outside the try, so a failed allocation reaches the caller as an exception and not as
  // run.failure.
  Run run = Start();
  try {
    for (const StepInfo& s : EngineSteps::kSteps) {
      if (s.member == EngineSteps::Member::Footing && !HasFooting(designCase)) continue;
      if (takes(s)) RunStep(s.step, designCase, *run.results);
    }
  } catch (...) {
    // Catches every exception type, not just EngineError; the results keep what was stored up to
    // the throw.
    run.failure = std::current_exception();
  }
  return run;
}

}  // namespace

Run RunAll(const DesignCase& designCase) {
  return RunSteps(designCase, [](const StepInfo&) { return true; });
}

// The shape type is not tested here, unlike in RunSteps, so asking for the footing runs its checks
// for whatever shape. For the pull-out member only PullOutCheck runs, since its load belongs to
// the force stage.
void RecheckMember(const DesignCase& designCase, Member member, LimitStateResults& results) {
  // The member's checks in the list's order (the force stage's steps
  // stand).
  for (const StepInfo& s : EngineSteps::kSteps)
    if (s.member == member && !EngineSteps::InForceStage(s.kind)) RunStep(s.step, designCase, results);
}

Run RunForceStage(const DesignCase& designCase) {
  // Picks 6 of the 19 steps where there is a footing: materials, four member forces and the
  // pull-out load; 5 without one.
  return RunSteps(designCase, [](const StepInfo& s) { return EngineSteps::InForceStage(s.kind); });
}

std::optional<Member> MemberOf(EngineSteps::Step step) {
  const Member member = EngineSteps::Info(step).member;
  if (member == Member::Material) return std::nullopt;
  return member;
}

}  // namespace EngineRun
