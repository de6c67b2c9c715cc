// The steps of the limit-state engine, listed once in the order the
// calculate command runs them, with the member each computes and what it
// computes. The engine's runs (EngineRun) take their steps from this list;
// each step's errors carry the step as a value (EngineError), and the
// member and check of an error are read from its entry here (Info).
#pragma once

#include <cstddef>
#include <cstdint>

namespace EngineSteps {

// The member a step computes; Material for the design material values.
enum class Member : std::int8_t { Material, FrontWall, BaseSlab, Footing, Counterfort, PullOut };

// What a step computes: the material values, a member's forces (the force
// stage of the reinforcement page), or a check of a member with the bar
// choices as they stand (what the page runs again when a bar changes).
enum class Kind : std::int8_t { Material, Forces, Bending, Service, Shear, PullOutLoad, PullOutCheck };

// The three checks a serviceability step makes: the crack width, the
// chloride ions at the bars and the concrete stress. The step says which
// one a value belongs to when it stores it.
enum class ServiceCheck : std::int8_t { Crack, Chloride, ConcreteStress };

enum class Step : std::int8_t {
  Material,
  FrontWallForces, FrontWallBending, FrontWallService, FrontWallShear,
  BaseSlabForces, BaseSlabBending, BaseSlabService, BaseSlabShear,
  FootingForces, FootingBending, FootingService, FootingShear,
  CounterfortForces, CounterfortBending, CounterfortService, CounterfortShear,
  PullOutLoad, PullOutCheck,
};

struct StepInfo {
  Step step;
  Member member;
  Kind kind;
};

// Every step in the calculate command's order (the footing's only for the
// shape types with a footing).
inline constexpr StepInfo kSteps[] = {
    {Step::Material, Member::Material, Kind::Material},
    {Step::FrontWallForces, Member::FrontWall, Kind::Forces},
    {Step::FrontWallBending, Member::FrontWall, Kind::Bending},
    {Step::FrontWallService, Member::FrontWall, Kind::Service},
    {Step::FrontWallShear, Member::FrontWall, Kind::Shear},
    {Step::BaseSlabForces, Member::BaseSlab, Kind::Forces},
    {Step::BaseSlabBending, Member::BaseSlab, Kind::Bending},
    {Step::BaseSlabService, Member::BaseSlab, Kind::Service},
    {Step::BaseSlabShear, Member::BaseSlab, Kind::Shear},
    {Step::FootingForces, Member::Footing, Kind::Forces},
    {Step::FootingBending, Member::Footing, Kind::Bending},
    {Step::FootingService, Member::Footing, Kind::Service},
    {Step::FootingShear, Member::Footing, Kind::Shear},
    {Step::CounterfortForces, Member::Counterfort, Kind::Forces},
    {Step::CounterfortBending, Member::Counterfort, Kind::Bending},
    {Step::CounterfortService, Member::Counterfort, Kind::Service},
    {Step::CounterfortShear, Member::Counterfort, Kind::Shear},
    {Step::PullOutLoad, Member::PullOut, Kind::PullOutLoad},
    {Step::PullOutCheck, Member::PullOut, Kind::PullOutCheck},
};

// The entry of a step: the list is in the order of the enum.
static_assert([] {
  for (std::size_t i = 0; i < sizeof kSteps / sizeof kSteps[0]; ++i)
    if (static_cast<std::size_t>(kSteps[i].step) != i) return false;
  return true;
}());
constexpr const StepInfo& Info(Step step) { return kSteps[static_cast<std::size_t>(step)]; }

// Whether the force stage of the reinforcement page runs the step: the
// material values, every member's forces and the pull-out load.
constexpr bool InForceStage(Kind k) { return k == Kind::Material || k == Kind::Forces || k == Kind::PullOutLoad; }

}  // namespace EngineSteps
