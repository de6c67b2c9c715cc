// The engine's one step list: every error's procedure name leads back to
// its member, and the reinforcement page's member names follow from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "limitstate/EngineRun.h"
#include "limitstate/EngineSteps.h"

namespace {

TEST(EngineSteps, EveryStepOnceByItsOwnName) {
  std::set<std::string> names;
  int i = 0;
  for (const EngineSteps::StepInfo& s : EngineSteps::kSteps) {
    EXPECT_EQ(static_cast<int>(s.step), i++) << s.name;  // the list is in the enum's order
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    EXPECT_EQ(EngineSteps::Find(s.name), &s) << s.name;
  }
  EXPECT_EQ(EngineSteps::Find("GenFrontWall"), nullptr);  // a prefix is no step
}

TEST(EngineSteps, AnErrorsMemberByItsProcedure) {
  using EngineRun::Member;
  const struct {
    const char* procedure;
    std::optional<Member> member;
  } cases[] = {
      {"GenFrontWallForces", Member::FrontWall},   {"GenBaseSlabService", Member::BaseSlab},
      {"GenFootingShear", Member::Footing},        {"GenCounterfortBending", Member::Counterfort},
      {"GenPullOutLoad", Member::PullOut},         {"GenPullOutCheck", Member::PullOut},
      {"GenMaterial", std::nullopt},               {"", std::nullopt},
      {"GenCounterfortShowGrid", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EngineRun::MemberOfProcedure(c.procedure), c.member) << c.procedure;
}

TEST(EngineSteps, TheForceStageTakesMaterialsForcesAndThePullOutLoad) {
  std::string stage;
  for (const EngineSteps::StepInfo& s : EngineSteps::kSteps)
    if (EngineSteps::InForceStage(s.kind)) stage += std::string(s.name) + " ";
  EXPECT_EQ(stage,
            "GenMaterial GenFrontWallForces GenBaseSlabForces GenFootingForces GenCounterfortForces GenPullOutLoad ");
}

}  // namespace
