// The unlocking rules: next mission, unlock up to a target, finished flags.
#include "flow_fixture.h"
#include "game/flow/mission_utils.h"

namespace flowtest {
namespace {

using game::MissionUtils;
using Utils = FlowFixture;

// An empty name stands before the first mission. The last one gives back its own name, so a caller
// can tell the end of the list by getting what it passed in.
TEST_F(Utils, NextMissionFollowsTheListAndTheLastReturnsItself) {
  const struct {
    const char* mission;
    const char* next;
  } cases[] = {{"", "Monster"}, {"Monster", "Dog"}, {"Dog", "Fire"}, {"Fire", "OldLady"},
               {"OldLady", "War"}, {"War", "Drug"}, {"Drug", "Drug"}};
  for (const auto& c : cases) EXPECT_EQ(MissionUtils::GetNextMission(c.mission), c.next) << c.mission;
}

TEST_F(Utils, UnlockToTargetUnlocksEveryMissionUpToIt) {
  MissionUtils::UnlockMission("Monster");
  MissionUtils::UnlockMission("Dog");
  // The target itself is included, and missions unlocked before stay so. Drug comes after War and
  // remains locked.
  MissionUtils::UnlockMissionsToTarget("War");
  for (const char* m : {"Monster", "Dog", "Fire", "OldLady", "War"}) EXPECT_TRUE(MissionUtils::IsMissionUnlocked(m)) << m;
  EXPECT_FALSE(MissionUtils::IsMissionUnlocked("Drug"));
}

TEST_F(Utils, UnlockToAnUnknownNameUnlocksAll) {
  MissionUtils::UnlockMissionsToTarget("Nobody");
  for (const std::string& m : game::Tools::GetAllMissions()) EXPECT_TRUE(MissionUtils::IsMissionUnlocked(m)) << m;
}

TEST_F(Utils, FinishedIsTheMissionsOwnSuccessFlag) {
  // The current mission differs from the finished one on purpose: reading the flag from the
  // current scope would turn both answers round.
  game::Tools::SetPrefGlobalString("CurrentMission", "Monster");
  game::Tools::SetPrefBool("Dog", "SuccessProcessed", true);
  EXPECT_TRUE(MissionUtils::IsFinished("Dog"));
  EXPECT_FALSE(MissionUtils::IsFinished("Monster"));
}

}  // namespace
}  // namespace flowtest
