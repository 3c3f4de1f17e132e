// The interview scene: its keys at start, the opening and closing conversations' keys, the
// Scientist's second tap, the ambience stopping on the way out, and the way to the ending.
#include "engine/anim/skeleton_animation.h"
#include "engine/core/registry.h"
#include "flow_fixture.h"
#include "game/flow/interview_manager.h"

namespace flowtest {
namespace {

using game::InterviewManager;

class Interview : public FlowFixture {
 public:
  InterviewManager* interview() { return Component<InterviewManager>("InterviewManager"); }
  // All four values are stored before Load, because Load already runs the scene's first two
  // frames. "SomeRoom" is a planted name: the tests see from it whether the scene replaced the
  // last room, removed it or left it alone.
  void Open(const char* mission, bool end) {
    game::Tools::SetPrefGlobalString("CurrentInterview", mission);
    game::Tools::SetPrefGlobalString("CurrentMission", mission);
    game::Tools::SetPrefGlobalBool("EndMission", end);
    game::Tools::SetPrefGlobalString("LastScenePlayedGlobal", "SomeRoom");
    Load("Interview");
    ASSERT_NE(interview(), nullptr);
  }
  // True only while both sources exist. False means that at least one of them is gone, or that
  // there is no SoundsManager.
  bool Ambience() {
    game::SoundsManager* s = game::SoundsManager::Instance();
    return s && s->FindAudioSource("InterviewBkg1") && s->FindAudioSource("InterviewBkg2");
  }
};

// The key is "start." or "end." followed by the name in lower case. A name that belongs to no case
// is not refused, it is turned into a key in the same way.
TEST_F(Interview, DialogueKeysPerMission) {
  EXPECT_EQ(InterviewManager::DialogKey("OldLady", false), "start.oldlady");
  EXPECT_EQ(InterviewManager::DialogKey("OldLady", true), "end.oldlady");
  EXPECT_EQ(InterviewManager::DialogKey("Somebody", false), "start.somebody");
}

TEST_F(Interview, AnOpeningInterviewIsWhereContinueResumes) {
  Open("Dog", false);
  EXPECT_EQ(game::Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "Interview");
  EXPECT_TRUE(Ambience());
  EXPECT_TRUE(Find("DogGroup"));
  EXPECT_FALSE(Find("MonsterGroup"));
  Seconds(1.1f);
  // Open stored "Dog" as the current mission. While the interview runs the scope is "Interview",
  // so flags set here stay apart from those of the case.
  EXPECT_EQ(game::Tools::GetCurrentMission(), "Interview");
}

TEST_F(Interview, AClosingInterviewForgetsTheLastRoomAndConsumesEndMission) {
  Open("Monster", true);
  Seconds(1.1f);
  // Without a default the getter returns an optional, so this tells a removed key from one that
  // holds an empty text.
  EXPECT_FALSE(game::Tools::GetPrefGlobalString("LastScenePlayedGlobal").has_value());
  // With true as the default, a missing key would fail here: false has to be stored.
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool("EndMission", true));
}

TEST_F(Interview, AnUnknownIntervieweeShowsNobody) {
  Open("Somebody", false);
  for (const char* g : {"MonsterGroup", "DogGroup", "FireGroup", "OldLadyGroup", "WarGroup", "DrugGroup"}) {
    EXPECT_FALSE(Find(g)) << g;
  }
}

TEST_F(Interview, TheSecondTapOnTheScientistOpensHerOptions) {
  Open("Monster", false);
  Seconds(1.1f);
  // Ends the conversation the scene opened with, and the frame after it lets that take effect
  // before the tap.
  game::HUD::Instance()->KillDialog();
  Frames(1);
  interview()->ClickScientist();
  // The first tap leaves this mark in the "Interview" scope. The second tap, made with the mark
  // set, brings up the options.
  EXPECT_TRUE(game::Tools::GetPrefBool("Interview", "CharacterTalkedScientist", false));
  game::HUD::Instance()->KillDialog();
  Frames(1);
  interview()->ClickScientist();
  Frames(1);
  EXPECT_TRUE(game::HUD::Instance()->IsDialogConverstationShowing());
}

TEST_F(Interview, AClosingConversationEndStopsTheAmbienceAndGoesToTheCarousel) {
  Open("Dog", true);
  Seconds(1.1f);
  // The method is reached by a name made of the case and "ConversationEnd". An opening interview
  // uses "ConversationStart" instead, although it too is called when the talk is over.
  ASSERT_TRUE(eng::Registry::Invoke(*interview(), "DogConversationEnd"));  // the dialogue trigger's way in
  EXPECT_FALSE(Ambience());
  // The scope was "Interview" during the talk and must be the case again before the next scene
  // reads it.
  EXPECT_EQ(game::Tools::GetCurrentMission(), "Dog");
  EXPECT_TRUE(UntilScene("Carrousel", 3));
}

TEST_F(Interview, AnOpeningConversationEndGoesToTheMachine) {
  Open("Fire", false);
  Seconds(1.1f);
  ASSERT_TRUE(eng::Registry::Invoke(*interview(), "FireConversationStart"));  // the dialogue trigger's way in
  EXPECT_FALSE(Ambience());
  EXPECT_EQ(game::Tools::GetCurrentMission(), "Fire");
  EXPECT_TRUE(UntilScene("Machine", 4));
}

TEST_F(Interview, OnlyRegisteredCasesNameConversationEnds) {
  Open("Dog", false);
  // One name for each way to miss: an unknown case, no Start or End, no case at all, and extra
  // text after a valid name.
  for (const char* name : {"NobodyConversationStart", "DogConversation", "ConversationEnd", "DogConversationEndX"}) {
    EXPECT_FALSE(eng::Registry::Invoke(*interview(), name)) << name;
  }
  EXPECT_EQ(scene(), "Interview");
}

TEST_F(Interview, TheLastCasesClosingLeadsToTheEnding) {
  // Drug is the last case in the mission list, so no next case is left to offer in the carousel.
  Open("Drug", true);
  Seconds(1.1f);
  ASSERT_TRUE(eng::Registry::Invoke(*interview(), "DrugConversationEnd"));  // the dialogue trigger's way in
  // Either half may hold: the flag is set while the scene change is pending, but the Ending scene
  // clears it on starting, and then only the scene's name shows that it was reached.
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("Ending", false) || scene() == "Ending");
  EXPECT_TRUE(UntilScene("Ending", 3));
}

}  // namespace
}  // namespace flowtest
