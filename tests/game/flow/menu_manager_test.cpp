// The main menu: where continue leads in each state of the game, new game with and without
// confirmation, the intro gate, the rate check's counting and the exit panel.
#include "flow_fixture.h"
#include "game/flow/menu_manager.h"
#include "game/flow/mission_utils.h"
#include "game/flow/rain_fall.h"
#include "game/localization/string_tools.h"

namespace flowtest {
namespace {

using game::Tools::GetPrefGlobalBool;
using game::Tools::GetPrefGlobalString;
using game::Tools::SetPrefGlobalBool;
using game::Tools::SetPrefGlobalString;

class Menu : public FlowFixture {
 public:
  game::MenuManager* menu() { return Component<game::MenuManager>("MenuManager"); }
  // A test may call this several times. The scene is loaded anew, but the stored preferences and
  // the static flags stay, so a later opening sees what an earlier one left.
  void OpenMenu() {
    Load("Menu");
    ASSERT_NE(menu(), nullptr);
  }
};

TEST_F(Menu, FreshInstallHidesContinueAndMissionsAndUnlocksMonster) {
  // Nothing is stored beforehand, and a missing "OpenGameFirstTime" counts as true: the menu looks
  // the same as in the first row of the column test below.
  OpenMenu();
  EXPECT_EQ(Find("Continue"), nullptr);
  EXPECT_EQ(Find("Missions"), nullptr);
  EXPECT_NE(Find("NewGame"), nullptr);
  EXPECT_TRUE(game::MissionUtils::IsMissionUnlocked("Monster"));
  EXPECT_FALSE(game::HUD::Existing());
}

TEST_F(Menu, AfterTheIntroContinueAndMissionsShow) {
  SetPrefGlobalBool("OpenGameFirstTime", false);
  OpenMenu();
  EXPECT_NE(Find("Continue"), nullptr);
  EXPECT_NE(Find("Missions"), nullptr);
}

// The shown buttons stand one under another, whatever is hidden: no hole in the column.
TEST_F(Menu, TheButtonColumnHasNoHoleWhereButtonsAreHidden) {
  struct Case {
    bool firstTime;
    std::vector<const char*> shown;
  };
  const Case cases[] = {{true, {"NewGame", "Settings", "Exit"}},
                        {false, {"Continue", "NewGame", "Missions", "Settings", "Exit"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstTime ? "fresh install" : "after the intro");
    // Both rows run over the same store, so the flag is written each time instead of relying on
    // its default.
    SetPrefGlobalBool("OpenGameFirstTime", c.firstTime);
    OpenMenu();
    std::vector<float> ys;
    for (const char* name : c.shown) {
      eng::GameObject* o = Find(name);
      ASSERT_NE(o, nullptr) << name;
      ys.push_back(o->transform.position.y);
    }
    // Rows are 128 apart and y grows upwards. Around the middle of -76, three buttons stand at 52,
    // -76 and -204, and five at 180, 52, -76, -204 and -332. The names in shown must therefore be
    // listed from top to bottom.
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i - 1] - ys[i], 128, 0.5) << c.shown[i];
    // Centred on the column's middle either way.
    EXPECT_NEAR((ys.front() + ys.back()) / 2, -76, 0.5);
  }
}

TEST_F(Menu, TheRainFallsAndComesRoundAgain) {
  OpenMenu();
  eng::GameObject* rain = Find("Rain");
  ASSERT_NE(rain, nullptr);
  auto* fall = rain->GetComponent<game::RainFall>();
  ASSERT_NE(fall, nullptr);
  const float start = rain->transform.position.y;
  Seconds(0.5f);
  const float after = rain->transform.position.y;
  EXPECT_LT(after, start) << "it falls";
  // In half a second the picture falls by less than its own height, so this part is checked before
  // it comes round.
  EXPECT_GT(after, start - rain->transform.size.y);
  ASSERT_NE(rain->Child("Above"), nullptr);
  EXPECT_FLOAT_EQ(rain->Child("Above")->transform.position.y, rain->transform.size.y) << "the copy above fills in";
  // However long it falls, the two pictures together still cover the screen.
  Seconds(7.3f);
  // The allowed range is half open. With a start of 0 and a height of 1000 the picture may stand
  // anywhere from 0 down to just above -1000: at -1000 the copy above has taken its place and the
  // fall begins again.
  EXPECT_LE(rain->transform.position.y, start);
  EXPECT_GT(rain->transform.position.y, start - rain->transform.size.y);
}

// One stored state of the game and the place Continue must lead to from it. The null strings leave
// their keys unset, which is not the same as storing an empty text.
struct ContinueCase {
  const char* name;
  const char* lastMission;  // nullptr: absent
  const char* lastScene;
  const char* currentMission;
  std::vector<const char*> unlocked;
  // Stored as "SuccessProcessed" in each mission's own scope, not in the current one.
  std::vector<const char*> finished;
  const char* expectedScene;
  const char* expectedInterview;  // nullptr: not checked
};

class Continue : public Menu, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(Continue, LeadsToThePlaceTheStateRecords) {
  const ContinueCase& c = GetParam();
  // Without this the menu would still be in its first-time state, where Continue is hidden. The
  // whole state is stored before the menu opens.
  SetPrefGlobalBool("OpenGameFirstTime", false);
  if (c.lastMission) SetPrefGlobalString("LastMissionPlayedGlobal", c.lastMission);
  if (c.lastScene) SetPrefGlobalString("LastScenePlayedGlobal", c.lastScene);
  if (c.currentMission) SetPrefGlobalString("CurrentMission", c.currentMission);
  for (const char* m : c.unlocked) game::MissionUtils::UnlockMission(m);
  for (const char* m : c.finished) game::Tools::SetPrefBool(m, "SuccessProcessed", true);
  OpenMenu();
  menu()->OnClickContinue();
  ASSERT_TRUE(UntilScene(c.expectedScene)) << c.name << ": " << scene();
  if (c.expectedInterview) {
    EXPECT_EQ(GetPrefGlobalString("CurrentInterview", ""), c.expectedInterview) << c.name;
  }
}

// The function at the end names each test after the first field, so that field must be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    States, Continue,
    ::testing::Values(
        // The intro is over but no room was entered: the opening interview of the first case.
        ContinueCase{"intro_done", nullptr, nullptr, nullptr, {}, {}, "Interview", "Monster"},
        // A recorded room wins whatever the mission state.
        ContinueCase{"last_room", "Dog", "Credits", "Dog", {"Dog"}, {"Dog"}, "Credits", nullptr},
        // A finished case: the carousel on the next one.
        ContinueCase{"finished", "Monster", nullptr, "Monster", {"Dog"}, {"Monster"}, "Carrousel", nullptr},
        // After the last case its next is itself, finished: the carousel.
        ContinueCase{"after_drug", "Drug", nullptr, "Drug", {"Drug"}, {"Drug"}, "Carrousel", nullptr},
        // A restart stopped before its interview: the current case's opening interview.
        ContinueCase{"restart_pending", "Interview", nullptr, "Fire", {"Fire"}, {}, "Interview", "Fire"}),
    [](const ::testing::TestParamInfo<ContinueCase>& p) { return std::string(p.param.name); });

TEST_F(Menu, ContinueFromTheCarouselCaseStoresTheNextPosition) {
  SetPrefGlobalBool("OpenGameFirstTime", false);
  SetPrefGlobalString("LastMissionPlayedGlobal", "Dog");
  game::MissionUtils::UnlockMission("Fire");
  game::Tools::SetPrefBool("Dog", "SuccessProcessed", true);
  OpenMenu();
  menu()->OnClickContinue();
  ASSERT_TRUE(UntilScene("Carrousel"));
  // Positions count from 0 in the order of the mission list: Monster 0, Dog 1, Fire 2. Dog is
  // finished, so the carousel is to stand on Fire.
  EXPECT_EQ(game::Tools::GetPrefGlobalInt("CurrentCarrouselIndex", -1), 2);
}

TEST_F(Menu, ResumeSetsAvoidDoorsEffectInTheCurrentScope) {
  SetPrefGlobalBool("OpenGameFirstTime", false);
  SetPrefGlobalString("CurrentMission", "Dog");
  SetPrefGlobalString("LastMissionPlayedGlobal", "Dog");
  SetPrefGlobalString("LastScenePlayedGlobal", "Credits");
  OpenMenu();
  menu()->OnClickContinue();
  // No frame is stepped between the click and this check, so the flag has to be written by the
  // handler itself. It goes into the scope of the current mission, Dog.
  EXPECT_TRUE(game::Tools::GetPrefBool("Dog", "AvoidDoorsEffect", false));
}

TEST_F(Menu, NewGameOnAFreshInstallAsksNothingAndPlaysTheIntro) {
  // Three kinds of data are planted: a setting, a flag in a case's scope and an unlocked mission.
  // A new game keeps the first and drops the other two.
  game::Tools::SetPrefGlobalFloat("VolumeMusic", 0.25f);
  game::Tools::SetPrefBool("Dog", "PlumberUsed", true);
  game::MissionUtils::UnlockMission("Dog");
  OpenMenu();
  menu()->OnClickNewGame();
  EXPECT_FALSE(game::GenericUIModal::Showing);
  ASSERT_TRUE(UntilScene("Sequence1"));
  EXPECT_TRUE(GetPrefGlobalBool("Sequence1Seen", false));
  // The default is false here and in the check above, so both flags must really be stored as true
  // after the reset.
  EXPECT_TRUE(GetPrefGlobalBool("OpenGameFirstTime", false));
  EXPECT_FALSE(game::MissionUtils::IsMissionUnlocked("Dog"));
  EXPECT_TRUE(game::MissionUtils::IsMissionUnlocked("Monster"));
  EXPECT_FALSE(game::Tools::GetPrefBool("Dog", "PlumberUsed", false));
  EXPECT_FLOAT_EQ(game::Tools::GetPrefGlobalFloat("VolumeMusic", 1), 0.25f);  // settings stay
}

TEST_F(Menu, NewGameAfterARoomWasEnteredAsksFirst) {
  // Together these describe a game under way: the intro is over and seen, and the "NewGame" state
  // has ended. The fresh install above stores none of them and gets no question.
  SetPrefGlobalBool("OpenGameFirstTime", false);
  SetPrefGlobalBool("NewGame", false);
  SetPrefGlobalBool("Sequence1Seen", true);
  OpenMenu();
  menu()->OnClickNewGame();
  Frames(1);
  ASSERT_TRUE(game::GenericUIModal::Showing);
  EXPECT_EQ(TextOf("GenericUIModal/Window/Title"), game::StringTools::GetString("ResetGame"));
  Click("ButtonNeg");
  EXPECT_FALSE(game::GenericUIModal::Showing);
  EXPECT_FALSE(GetPrefGlobalBool("NewGame", true));  // "no" changed nothing
  // The first answer closed the panel, so the same handler can ask again.
  menu()->OnClickNewGame();
  Frames(1);
  Click("ButtonPos");
  // The new game deleted "Sequence1Seen": the intro plays again.
  ASSERT_TRUE(UntilScene("Sequence1"));
  EXPECT_TRUE(GetPrefGlobalBool("NewGame", false));
}

TEST_F(Menu, MissionsAfterTheIntroWasSeenSkipItAndEndTheNewGameState) {
  SetPrefGlobalBool("Sequence1Seen", true);
  OpenMenu();
  // Called directly, because the Missions button is hidden while "OpenGameFirstTime" is not stored
  // as false.
  menu()->OnClickMissions();
  ASSERT_TRUE(UntilScene("Carrousel"));
  EXPECT_FALSE(GetPrefGlobalBool("NewGame", true));
  EXPECT_FALSE(GetPrefGlobalBool("OpenGameFirstTime", true));
}

TEST_F(Menu, RatePromptComesEveryThirdCheckUntilDeclinedFiveTimes) {
  std::vector<int> shownAt;
  for (int run = 1; run <= 20; ++run) {
    // This flag limits the check to one per run of the program. Clearing it makes each pass of the
    // loop count as a new start.
    game::General::ShownRateModalInSession = false;
    OpenMenu();
    if (game::GenericUIModal::Showing) {
      shownAt.push_back(run);
      Click("ButtonNeg");
    }
  }
  // Runs 1 to 3 only count, and run 4 finds 3 stored and asks. After that it asks at every third
  // run, so the fifth "no" falls on 4 + 4 * 3 = 16. Run 19 would be the next, and the loop goes to
  // 20 to see that it stays quiet.
  EXPECT_EQ(shownAt, (std::vector<int>{4, 7, 10, 13, 16}));
  EXPECT_TRUE(game::Tools::GetPrefBool("RateMessageDone", false));
  EXPECT_TRUE(opened.empty());
}

TEST_F(Menu, RateCheckRunsOncePerStartAndAcceptingOpensTheStore) {
  // With 3 already stored the very first check asks, without three openings before it.
  game::Tools::SetPrefInt("RateMessageCant", 3);
  OpenMenu();
  ASSERT_TRUE(game::GenericUIModal::Showing);
  Click("ButtonPos");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], game::FlowLinks::AddressOf(game::WebPage::Store));
  EXPECT_TRUE(game::Tools::GetPrefBool("RateMessageDone", false));
  game::Tools::SetPrefInt("RateMessageCant", 6);
  // The session flag is not cleared here, unlike in the loop above.
  OpenMenu();  // same run of the program: no second check
  EXPECT_EQ(game::Tools::GetPrefInt("RateMessageCant", 0), 6);
}

TEST_F(Menu, RateCountersBelongToTheCurrentScope) {
  // Dog holds a count that would bring up the panel if it were read. The current scope is Monster,
  // which has no count yet, so the check only raises that one to 1.
  game::Tools::SetPrefInt("Dog", "RateMessageCant", 3);
  SetPrefGlobalString("CurrentMission", "Monster");
  OpenMenu();
  EXPECT_FALSE(game::GenericUIModal::Showing);
  EXPECT_EQ(game::Tools::GetPrefInt("Monster", "RateMessageCant", 0), 1);
}

// The exit handler works as a switch: the first press opens the panel, the second closes it
// without quitting, the third opens it again. Only the panel's own yes button reaches the quit
// hook, which counts the call and lets the test go on.
TEST_F(Menu, ExitAsksAndYesQuits) {
  OpenMenu();
  menu()->OnClickExit();
  Frames(1);
  ASSERT_TRUE(game::GenericUIModal::Showing);
  menu()->OnClickExit();  // a second press closes the panel
  Frames(1);
  EXPECT_FALSE(game::GenericUIModal::Showing);
  EXPECT_EQ(quits, 0);
  menu()->OnClickExit();
  Frames(1);
  Click("ButtonPos");
  EXPECT_EQ(quits, 1);
}

TEST_F(Menu, ChatOpensOnlyTheConfiguredAddress) {
  OpenMenu();
  menu()->OnClickDiscord();
  const std::string_view chat = game::FlowLinks::AddressOf(game::WebPage::Chat);
  // The address may be empty, and then the click must open nothing at all instead of passing on an
  // empty address.
  if (chat.empty()) {
    EXPECT_TRUE(opened.empty());
  } else {
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], chat);
  }
}

}  // namespace
}  // namespace flowtest
