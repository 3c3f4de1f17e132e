// The machine's seven seconds and clean case scope, the picture sequences' skip and end, and
// the credits' way back.
#include "flow_fixture.h"
#include "game/flow/credits_manager.h"
#include "game/flow/machine_manager.h"
#include "engine/render/graphic.h"
#include "game/flow/rain_fall.h"
#include "game/flow/sequence_manager.h"

namespace flowtest {
namespace {

using Flow = FlowFixture;

TEST_F(Flow, MachineLoadsTheFirstRoomAfterSevenSecondsFromAnEmptyScope) {
  game::Tools::SetPrefGlobalString("CurrentMission", "Monster");
  // Planted in the scope of the coming case, so that its clearing can be seen.
  game::Tools::SetPrefBool("Monster", "OldFlag", true);
  Load("Machine");
  // The two waits lie on either side of the seven seconds: 6.5 is before them, 6.5 + 0.6 = 7.1 is
  // after. The old flag must still be there at the first check and be gone at the second.
  Seconds(6.5f);
  EXPECT_EQ(scene(), "Machine");
  EXPECT_TRUE(game::Tools::GetPrefBool("Monster", "OldFlag", false));
  Seconds(0.6f);
  EXPECT_FALSE(game::Tools::GetPrefBool("Monster", "OldFlag", false));
  EXPECT_TRUE(UntilScene("MonsterDoors", 3));
}

TEST_F(Flow, MachineRoomsAndAnimationsPerMission) {
  // Each row holds a mission, its animation and its first room. "Interview" can be the current
  // mission but is no case, so it has neither.
  const char* cases[][3] = {{"Monster", "kid", "MonsterDoors"}, {"Dog", "dog", "DogDoors"},
                            {"OldLady", "old-lady", "OldLadyDoors"}, {"War", "veteran", "WarDoors"},
                            {"Drug", "junky", "DrugDoors"}, {"Fire", "fireman", "FireDoors"}, {"Interview", "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::MachineManager::CharacterAnimationOf(c[0]), c[1]) << c[0];
    EXPECT_EQ(game::MachineManager::FirstRoomOf(c[0]), c[2]) << c[0];
  }
}

TEST_F(Flow, FirstTapShowsSkipSecondSkipsToTheCarousel) {
  game::Tools::SetPrefGlobalBool("OpenGameFirstTime", true);
  Load("Sequence1");
  eng::GameObject* next = world().Find("SequenceManager");
  ASSERT_NE(next, nullptr);
  auto* sequence = next->GetComponent<game::SequenceManager>();
  ASSERT_NE(sequence->next, nullptr);
  // Reached through the component's own field, because the button stays inactive until the first
  // tap on the background.
  EXPECT_FALSE(sequence->next->activeSelf());
  Click("Background");
  EXPECT_TRUE(sequence->next->activeSelf());
  EXPECT_EQ(scene(), "Sequence1");
  Click("Next");
  ASSERT_TRUE(UntilScene("Carrousel"));
  // The flag was stored as true above and the default is true as well, so only a stored false
  // passes.
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool("OpenGameFirstTime", true));
}

TEST_F(Flow, TheIntroWatchedToItsEndGoesToTheCarousel) {
  Load("Sequence1");
  // The 120 seconds are only an upper limit: UntilScene returns as soon as the carousel is active
  // and loaded. Nothing is tapped, so the sequence has to get there by itself.
  EXPECT_TRUE(UntilScene("Carrousel", 120));
}

TEST_F(Flow, TheRainOutsideTheOfficeWindowFallsAndFadesWithItsPicture) {
  Load("Sequence1");
  eng::GameObject* picture = Find("intro0");
  ASSERT_NE(picture, nullptr);
  auto* group = picture->GetComponent<eng::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "the picture fades as a group, its rain with it";
  eng::GameObject* rain = picture->Find("WindowRain/UpperLeftPane/Rain");
  ASSERT_NE(rain, nullptr);
  ASSERT_NE(rain->GetComponent<game::RainFall>(), nullptr);
  // Load has stepped only two frames, so the fade has hardly begun. The waits below add up to
  // about 1.5 seconds, by which time it must be past the half.
  EXPECT_LT(group->alpha, 0.2f) << "just starting to fade in";
  const float start = rain->transform.position.y;
  // A short wait keeps the check within one fall. The rain comes round again, and after a long
  // wait it could stand at its starting height.
  Seconds(0.2f);
  EXPECT_LT(rain->transform.position.y, start) << "the rain falls";
  Seconds(1.3f);
  EXPECT_GT(group->alpha, 0.5f) << "the picture, its rain with it, has faded in";
}

TEST_F(Flow, TheEndingGoesToTheCreditsAndTheCreditsToTheMenu) {
  game::Tools::SetPrefGlobalBool("Ending", true);
  Load("Ending");
  // The scene uses up the flag as it starts, so it does not lead here a second time.
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool("Ending", true));
  Click("Background");
  Click("Next");
  ASSERT_TRUE(UntilScene("Credits"));
  // This flag decides where the credits' back button leads: to the menu when it is set, to the
  // settings when it is absent, as in the next test. Going back clears it.
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("ComeFromStory", false));
  Click("BackButton");
  ASSERT_TRUE(UntilScene("Menu"));
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool("ComeFromStory", true));
}

TEST_F(Flow, CreditsFromTheSettingsReturnToTheSettingsAndScroll) {
  Load("Credits");
  eng::GameObject* text = Find("CreditsText");
  ASSERT_NE(text, nullptr);
  const float y = text->transform.position.y;
  Seconds(1);
  // About 100 units in a second. Seconds steps one frame more than the time asked for, and the
  // tolerance of 10 takes that in.
  EXPECT_NEAR(text->transform.position.y - y, 100, 10);
  Click("BackButton");
  EXPECT_TRUE(UntilScene("Settings"));
}

}  // namespace
}  // namespace flowtest
