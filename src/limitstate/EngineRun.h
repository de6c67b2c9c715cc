// The limit-state engine run as a whole, in the two orders the program needs.
#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "limitstate/EngineSteps.h"
#include "limitstate/LimitStateResults.h"

class DesignCase;

namespace EngineRun {

// One run of the engine: the results it made and how it ended. Both runs
// start from value-initialised results (LimitStateResults), so nothing in
// them comes from an earlier run. Neither run writes the case.
struct Run {
  // Never null. After a completed run every entry the run computes; after
  // a failed one what the steps before the failure computed.
  std::unique_ptr<LimitStateResults> results;
  // The error of the step that stopped the run; null when every step
  // completed. A number the step could not keep, or a section its formulas
  // could not take, is an EngineError, which names the step
  // (EngineError::FailedStep).
  std::exception_ptr failure;
};

// Every step of the engine (the one list, EngineSteps.h) in the order of the
// calculate command: materials,
// front wall, base slab, footing (shape types 0 and 1), counterforts and
// pull-out. A step that fails ends the run: the steps after it do not run.
// The counterfort trace (CounterfortResults::CounterfortTrace) holds this
// run's lines once its step has completed, also when a later step fails,
// and is empty before: the caller writes it (CounterfortTrace::Write).
Run RunAll(const DesignCase& designCase);

// The force stage of the reinforcement page: the steps of the list that
// compute materials and the member forces of every member, with the
// pull-out load. The counterfort trace as in
// RunAll.
Run RunForceStage(const DesignCase& designCase);

// The members of the reinforcement page, in the order of its refresh: the
// engine's own (EngineSteps::Member), all but the material values.
using Member = EngineSteps::Member;

// The checks of one member with the bar choices as they stand, from the
// member forces of the force stage in results, written into results: what
// the reinforcement page runs for every member on entry and for one member
// when a bar choice of it changes, before it shows the member's results.
// A check that fails throws; the caller then no longer counts the results
// as the case's.
void RecheckMember(const DesignCase& designCase, Member member, LimitStateResults& results);

// The member a step computes (EngineError::FailedStep); nothing for the
// material values.
std::optional<Member> MemberOf(EngineSteps::Step step);

}  // namespace EngineRun
