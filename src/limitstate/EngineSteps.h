// The steps of the limit-state engine, listed once in the order the
// calculate command runs them, with the member each computes and what it
// computes. The engine's runs (EngineRun) take their steps from this list,
// the engine's errors name their step by its name here (EngineStore), and
// the error's member and check are read back from it.
#pragma once

#include <cstdint>
#include <string_view>

namespace EngineSteps {

// The member a step computes; Material for the design material values.
enum class Member : std::int8_t { Material, FrontWall, BaseSlab, Footing, Counterfort, PullOut };

// What a step computes: the material values, a member's forces (the force
// stage of the reinforcement page), or a check of a member with the bar
// choices as they stand (what the page runs again when a bar changes).
enum class Kind : std::int8_t { Material, Forces, Bending, Service, Shear, PullOutLoad, PullOutCheck };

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
  const char* name;  // the name the step's errors carry (CalcError::Procedure)
  Member member;
  Kind kind;
};

// Every step in the calculate command's order (the footing's only for the
// shape types with a footing).
inline constexpr StepInfo kSteps[] = {
    {Step::Material, "GenMaterial", Member::Material, Kind::Material},
    {Step::FrontWallForces, "GenFrontWallForces", Member::FrontWall, Kind::Forces},
    {Step::FrontWallBending, "GenFrontWallBending", Member::FrontWall, Kind::Bending},
    {Step::FrontWallService, "GenFrontWallService", Member::FrontWall, Kind::Service},
    {Step::FrontWallShear, "GenFrontWallShear", Member::FrontWall, Kind::Shear},
    {Step::BaseSlabForces, "GenBaseSlabForces", Member::BaseSlab, Kind::Forces},
    {Step::BaseSlabBending, "GenBaseSlabBending", Member::BaseSlab, Kind::Bending},
    {Step::BaseSlabService, "GenBaseSlabService", Member::BaseSlab, Kind::Service},
    {Step::BaseSlabShear, "GenBaseSlabShear", Member::BaseSlab, Kind::Shear},
    {Step::FootingForces, "GenFootingForces", Member::Footing, Kind::Forces},
    {Step::FootingBending, "GenFootingBending", Member::Footing, Kind::Bending},
    {Step::FootingService, "GenFootingService", Member::Footing, Kind::Service},
    {Step::FootingShear, "GenFootingShear", Member::Footing, Kind::Shear},
    {Step::CounterfortForces, "GenCounterfortForces", Member::Counterfort, Kind::Forces},
    {Step::CounterfortBending, "GenCounterfortBending", Member::Counterfort, Kind::Bending},
    {Step::CounterfortService, "GenCounterfortService", Member::Counterfort, Kind::Service},
    {Step::CounterfortShear, "GenCounterfortShear", Member::Counterfort, Kind::Shear},
    {Step::PullOutLoad, "GenPullOutLoad", Member::PullOut, Kind::PullOutLoad},
    {Step::PullOutCheck, "GenPullOutCheck", Member::PullOut, Kind::PullOutCheck},
};

// The step of an error's procedure name; nullptr for a name that is no step.
constexpr const StepInfo* Find(std::string_view name) {
  for (const StepInfo& s : kSteps)
    if (name == s.name) return &s;
  return nullptr;
}

// Whether the force stage of the reinforcement page runs the step: the
// material values, every member's forces and the pull-out load.
constexpr bool InForceStage(Kind k) { return k == Kind::Material || k == Kind::Forces || k == Kind::PullOutLoad; }

}  // namespace EngineSteps
