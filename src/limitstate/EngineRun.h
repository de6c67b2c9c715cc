// The limit-state engine run as a whole, in the two orders the program needs.
#pragma once

class DesignCase;

namespace EngineRun {

// Both run the engine on the case they are given into the program's last
// results (LastResults). Neither writes the case: the caller clears its
// ResultsValid before a run and sets it to -1 when the run has completed,
// so that a run that fails leaves it 0.

// Every step of the engine in the order of the calculate command: materials,
// front wall, base slab, footing (shape types 0 and 1), counterforts and
// pull-out. A step that fails throws, and the steps after it do not run.
// The counterfort trace (CounterfortResults::CounterfortTrace) holds this
// run's lines once its step has completed, also when a later step fails,
// and is empty before: the caller writes it (CounterfortTrace::Write).
void RunAll(const DesignCase& designCase);

// The force stage of the reinforcement page: materials and the member forces
// of every member, with the pull-out load. The counterfort trace as in
// RunAll.
void RunForceStage(const DesignCase& designCase);

// The members of the reinforcement page, in the order of its refresh.
enum class Member { FrontWall, BaseSlab, Footing, Counterfort, PullOut };

// The checks of one member with the bar choices as they stand, from the
// member forces of the force stage, then its grid step (ResultGridSteps.h): what
// the reinforcement page runs for every member on entry and for one member
// when a bar choice of it changes. A check that fails throws; the caller
// then no longer counts the results as the case's (ResultsValid 0).
void RecheckMember(const DesignCase& designCase, Member member);

}  // namespace EngineRun
