// The limit-state engine run as a whole, in the two orders the program needs.
#pragma once

namespace EngineRun {

// Both run the engine into the program's last results (LastResults).

// Every step of the engine in the order of the calculate command: materials,
// front wall, base slab, footing (shape types 0 and 1), counterforts and
// pull-out. the case's ResultsValid becomes -1 only when the last step has
// completed; a step that fails throws and leaves it 0. The counterfort
// trace (CounterfortResults::CounterfortTrace) holds this run's lines once its step
// has completed, also when a later step fails, and is empty before: the
// caller writes it (CounterfortTrace::Write).
void RunAll();

// The force stage of the reinforcement page: materials and the member forces
// of every member, with the pull-out load. Sets the case's ResultsValid to -1
// when it completes. The counterfort trace as in RunAll.
void RunForceStage();

// The members of the reinforcement page, in the order of its refresh.
enum class Member { FrontWall, BaseSlab, Footing, Counterfort, PullOut };

// The checks of one member with the bar choices as they stand, from the
// member forces of the force stage, then its grid step (ResultGridSteps.h): what
// the reinforcement page runs for every member on entry and for one member
// when a bar choice of it changes.
void RecheckMember(Member member);

}  // namespace EngineRun
