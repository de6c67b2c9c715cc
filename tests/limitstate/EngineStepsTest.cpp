// The engine's one step list: every step leads to its member, and the
// reinforcement page's force stage follows from it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "limitstate/EngineRun.h"
#include "limitstate/EngineSteps.h"

namespace {

using EngineSteps::Step;

// The member the reinforcement page names for a failed step, worked out
// from what each step computes: the material values belong to no member.
TEST(EngineSteps, EveryStepsMember) {
  using EngineRun::Member;
  const struct {
    Step step;
    std::optional<Member> member;
  } cases[] = {
      {Step::Material, std::nullopt},
      {Step::FrontWallForces, Member::FrontWall},     {Step::FrontWallBending, Member::FrontWall},
      {Step::FrontWallService, Member::FrontWall},    {Step::FrontWallShear, Member::FrontWall},
      {Step::BaseSlabForces, Member::BaseSlab},       {Step::BaseSlabBending, Member::BaseSlab},
      {Step::BaseSlabService, Member::BaseSlab},      {Step::BaseSlabShear, Member::BaseSlab},
      {Step::FootingForces, Member::Footing},         {Step::FootingBending, Member::Footing},
      {Step::FootingService, Member::Footing},        {Step::FootingShear, Member::Footing},
      {Step::CounterfortForces, Member::Counterfort}, {Step::CounterfortBending, Member::Counterfort},
      {Step::CounterfortService, Member::Counterfort}, {Step::CounterfortShear, Member::Counterfort},
      {Step::PullOutLoad, Member::PullOut},           {Step::PullOutCheck, Member::PullOut},
  };
  ASSERT_EQ(std::size(cases), std::size(EngineSteps::kSteps));
  for (const auto& c : cases) {
    EXPECT_EQ(EngineSteps::Info(c.step).step, c.step);
    EXPECT_EQ(EngineRun::MemberOf(c.step), c.member) << static_cast<int>(c.step);
  }
}

TEST(EngineSteps, TheForceStageTakesMaterialsForcesAndThePullOutLoad) {
  std::vector<Step> stage;
  for (const EngineSteps::StepInfo& s : EngineSteps::kSteps)
    if (EngineSteps::InForceStage(s.kind)) stage.push_back(s.step);
  EXPECT_EQ(stage, (std::vector<Step>{Step::Material, Step::FrontWallForces, Step::BaseSlabForces, Step::FootingForces,
                                       Step::CounterfortForces, Step::PullOutLoad}));
}

}  // namespace
