// The state vocabulary: global and mission-scoped keys saved at once, progress and percentages,
// hint depth, the resets, and shouting once across restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/state/cases.h"
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/scenes.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"
#include "tests/game/storage/store_fixture.h"

namespace {

using game::IntList;
using game::Prefs;
using game::PrefsKeys;
using game::StringList;
namespace Tools = game::Tools;

// Drives the Tools functions against the store that StoreFixture provides and checks what they
// return, what ends up saved and which callbacks fire. Play() picks the current mission; calls
// that name no mission then read and write that mission's keys, while overloads taking a mission
// name reach any other. Restart() throws away unsaved state, so a read after it shows what was on
// disk. The handlers installed per test record shouts and count new hints, and PlayEverywhere()
// fills every mission for the reset tests below it.
class ToolsStateTest : public storetest::StoreFixture {
 protected:
  // The handlers are set through namespace functions rather than on an object, so they outlast a
  // single test unless they are cleared; TearDown() does that.
  void SetUp() override {
    StoreFixture::SetUp();
    // The text arrives as a view, so it is copied into an owned string that stays readable after
    // the call returns.
    Tools::SetShoutHandler([this](std::string_view s) { shouts_.emplace_back(s); });
    Tools::SetNewHintHandler([this] { ++newHints_; });
    // Only Dog has hinted steps here. The empty list for other names gives the hint test a mission
    // where the same step must leave the hint depth alone.
    Tools::SetHelpValuesSource([](std::string_view mission) {
      return mission == "Dog" ? StringList{"FridgeUnlock", "PlumberUsed"} : StringList{};
    });
  }
  void TearDown() override {
    // Two of the handlers capture this fixture, and gtest destroys the fixture after each test.
    // Clearing them keeps a later call from reaching a dead object.
    Tools::SetShoutHandler(nullptr);
    Tools::SetNewHintHandler(nullptr);
    Tools::SetHelpValuesSource(nullptr);
    StoreFixture::TearDown();
  }
  // Changes only which mission is current; the data of the mission left behind stays as it was and
  // is found again by playing it later.
  void Play(const char* mission) { Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, mission); }

  StringList shouts_;
  // Starts at 0 for each test because gtest builds a new fixture object every time. Restart() does
  // not reset it, so counts run across restarts within a test.
  int newHints_ = 0;
};

// One row per kind of write, all against the same store.
TEST_F(ToolsStateTest, EveryWriteIsOnDiskAtOnce) {
  // Restart() drops whatever was not saved, so each check shows the write's own save.
  struct Case {
    const char* what;
    std::function<void()> write;
    // Where a default is passed, it differs from the value written, so a lost write cannot pass
    // unnoticed: FullScreen is written as false and read with a default of true.
    std::function<bool()> holds;
  };
  // The order of the rows matters: each delete or removal row undoes what an earlier row wrote,
  // such as Resolution or BucketUsed. No row picks a mission, so the mission rows land in the
  // default one, which is why the extra progress is read from Monster.
  const Case cases[] = {
      {"global bool", [] { Tools::SetPrefGlobalBool("FullScreen", false); },
       [] { return !Tools::GetPrefGlobalBool("FullScreen", true); }},
      {"global int", [] { Tools::SetPrefGlobalInt("LanguageIndex", 4); },
       [] { return Tools::GetPrefGlobalInt("LanguageIndex", 0) == 4; }},
      {"global float", [] { Tools::SetPrefGlobalFloat("VolumeMusic", 0.25f); },
       [] { return Tools::GetPrefGlobalFloat("VolumeMusic", 1) == 0.25f; }},
      {"global integral float", [] { Tools::SetPrefGlobalFloat("VolumeSfx", 1.0f); },
       [] { return Tools::GetPrefGlobalFloat("VolumeSfx", 0) == 1.0f; }},
      {"global text", [] { Tools::SetPrefGlobalString("Resolution", "1920x1080"); },
       [] { return Tools::GetPrefGlobalString("Resolution") == "1920x1080"; }},
      {"global delete", [] { Tools::DeletePrefsGlobalKey("Resolution"); },
       [] { return !Tools::GetPrefGlobalString("Resolution").has_value(); }},
      {"mission bool", [] { Tools::SetPrefBool("BucketUsed", true); }, [] { return Tools::GetPrefBool("BucketUsed"); }},
      {"mission int", [] { Tools::SetPrefInt("hint_depth", 3); }, [] { return Tools::GetPrefInt("hint_depth", 1) == 3; }},
      {"mission float", [] { Tools::SetPrefFloat("Angle", 12.5f); }, [] { return Tools::GetPrefFloat("Angle") == 12.5f; }},
      {"mission text", [] { Tools::SetPrefString("LastScenePlayed", "DogKitchen"); },
       [] { return Tools::GetPrefString("LastScenePlayed") == "DogKitchen"; }},
      {"mission texts", [] { Tools::SetPrefStringArray("items", {"Plunger", "RollingPin"}); },
       [] { return Tools::GetPrefStringArray("items") == StringList{"Plunger", "RollingPin"}; }},
      {"mission ints", [] { Tools::SetPrefIntArray("Code", {3, 1, 4}); },
       [] { return Tools::GetPrefIntArray("Code") == IntList{3, 1, 4}; }},
      {"mission delete", [] { Tools::DeletePrefsKey("BucketUsed"); }, [] { return !Tools::GetPrefBool("BucketUsed"); }},
      {"progress", [] { Tools::AddProgressPref("BucketUsed", 1); },
       [] { return Tools::ContainsProgressPref("BucketUsed"); }},
      {"extra progress", [] { Tools::AddReturnProgressPref("Bucket"); },
       [] { return Tools::GetProgressExtraCount("Monster") == 0.5f; }},
      {"progress removal", [] { Tools::RemoveMissionProgressPref("BucketUsed"); },
       [] { return !Tools::ContainsProgressPref("BucketUsed"); }},
      {"extra removal", [] { Tools::RemoveReturnProgressPref("Bucket"); },
       [] { return Tools::GetProgressExtraCount("Monster") == 0; }},
  };
  for (const Case& c : cases) {
    // Write, restart, read, in that order. A read before the restart could be answered from memory
    // and would prove nothing about the disk.
    c.write();
    Restart();
    EXPECT_TRUE(c.holds()) << c.what;
  }
}

// Covers reads on an empty store, both with a default from the caller and without one.
TEST_F(ToolsStateTest, DefaultsWhenNothingIsStored) {
  EXPECT_EQ(Tools::GetCurrentMission(), "Monster");
  EXPECT_EQ(Tools::GetCurrentInterview(), "Monster");
  EXPECT_TRUE(Tools::GetPrefGlobalBool("FullScreen", true));
  EXPECT_EQ(Tools::GetPrefGlobalFloat("VolumeVoices", 1), 1);
  EXPECT_EQ(Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "");
  // Without a default, an absent text comes back as no value, which callers can tell from a stored
  // empty text. The list getters below return an empty list instead.
  EXPECT_EQ(Tools::GetPrefGlobalString("Resolution"), std::nullopt);
  EXPECT_EQ(Tools::GetPrefStringArray("items"), StringList{});
  EXPECT_EQ(Tools::GetPrefIntArray("Code"), IntList{});
  EXPECT_EQ(Tools::GetPrefIntArray("Code", IntList{7}), IntList{7});
  EXPECT_EQ(Tools::GetPrefString("LastScenePlayed"), std::nullopt);
  EXPECT_EQ(Tools::GetPrefString("LastScenePlayed", "none"), "none");
  EXPECT_EQ(Tools::GetPrefInt("hint_depth", 1), 1);
  EXPECT_FALSE(Tools::ShowingFinishMission());
  // Has to stay last: it proves that none of the reads above stored a default or created a key
  // index.
  EXPECT_EQ(store().size(), 0u) << "reading creates nothing";
}

// Uses the same key names under several missions to show that they never collide.
TEST_F(ToolsStateTest, MissionScopedKeysFollowTheCurrentMission) {
  Play("War");
  Tools::SetPrefBool("X", true);
  Tools::SetPrefInt("N", 2);
  Play("Dog");
  // X was set for War a moment ago; with Dog current the same name refers to a different, absent
  // flag.
  EXPECT_FALSE(Tools::GetPrefBool("X"));
  Tools::SetPrefInt("N", 5);
  // The overload that takes a mission first reads War while Dog stays current, and War's N is
  // still 2 although Dog's N is now 5.
  EXPECT_TRUE(Tools::GetPrefBool("War", "X", false));
  EXPECT_EQ(Tools::GetPrefInt("War", "N", 0), 2);
  EXPECT_EQ(Tools::GetPrefInt("N", 0), 5);
  Tools::SetPrefBool("Interview", "X", true);
  Restart();
  // The current mission is itself saved, so Dog is still current here, and the X just written for
  // Interview must not show up under it.
  EXPECT_FALSE(Tools::GetPrefBool("X"));
  Play("War");
  EXPECT_TRUE(Tools::GetPrefBool("X"));
  EXPECT_EQ(Tools::GetPrefInt("N", 0), 2);
  EXPECT_TRUE(Tools::GetPrefBool("Interview", "X", false)) << "the interview has a scope of its own";
  // The flags are members of one dictionary per mission, stored under the mission's name.
  EXPECT_EQ(Prefs::GetAsDictionary("War")->Keys(), (StringList{"X", "N"}));
}

// The percentage is the sum of the step weights times 100 over the mission's total, with the
// fraction cut off.
TEST_F(ToolsStateTest, PercentagesFollowTheWeightSums) {
  struct Case {
    const char* mission;
    // Each weight becomes a step of its own name, Step0, Step1 and so on, because a repeated name
    // would count only once.
    std::vector<float> weights;  // one step each
    int32_t percentage;
  };
  // The uneven rows pin truncation against rounding: 24 of War's 49 is 48.98 and must give 48, 14
  // of Dog's 13 is 107.69 and gives 107, 3 of Fire's 32 is 9.375 and gives 9, and 3 of Drug's 34
  // is 8.82 and gives 8.
  const Case cases[] = {
      {"War", std::vector<float>(24, 1.f), 48},
      {"War", [] { auto w = std::vector<float>(24, 1.f); w.push_back(0.5f); return w; }(), 50},  // 2450 / 49
      {"Dog", std::vector<float>(13, 1.f), 100},
      {"Dog", std::vector<float>(14, 1.f), 107},  // no clamping
      {"Monster", {}, 0},
      {"Fire", {0.5f, 0.5f, 2.f}, 9},
      {"Drug", {1.f, 1.f, 1.f}, 8},
      {"OldLady", std::vector<float>(34, 1.f), 100},
      {"Interview", {1.f}, 100},  // any other name counts against a total of 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mission) + " with " + std::to_string(c.weights.size()) + " steps");
    // War and Dog have two rows each in one store, so the mission is cleared before steps with the
    // same names are added again.
    Tools::DeleteAllMissionPrefs(c.mission);
    Play(c.mission);
    for (std::size_t i = 0; i < c.weights.size(); ++i) Tools::AddProgressPref("Step" + std::to_string(i), c.weights[i]);
    EXPECT_EQ(Tools::GetMissionPercentage(c.mission), c.percentage);
    Restart();  // integral weights now read back as integers
    EXPECT_EQ(Tools::GetMissionPercentage(c.mission), c.percentage);
  }
}

// Progress behaves like an ordered dictionary from step name to weight: adding a known step
// replaces its weight and keeps its place.
TEST_F(ToolsStateTest, StepsCountOnceWithTheirLatestWeightInTheOrderReached) {
  Play("Dog");
  Tools::AddProgressPref("B", 1);
  Tools::AddProgressPref("A", 1);
  Tools::AddProgressPref("B", 1);
  // B was added twice with weight 1 and A once, so the sum is 2 and not 3.
  EXPECT_EQ(Tools::GetProgressCount("Dog"), 2);
  Tools::AddProgressPref("A", 3);
  // A's new weight replaces the old one instead of adding to it: 1 for B plus 3 for A is 4.
  EXPECT_EQ(Tools::GetProgressCount("Dog"), 4);
  Restart();
  // B was reached first and stays first, even though A was written last with a new weight.
  EXPECT_EQ(Tools::GetProgressList("Dog"), (StringList{"B", "A"}));
  Tools::RemoveMissionProgressPref("B");
  EXPECT_FALSE(Tools::ContainsProgressPref("B"));
  EXPECT_EQ(Tools::GetProgressList("Dog"), StringList{"A"});
}

TEST_F(ToolsStateTest, ReturnedItemsAreExtraProgressUntilPickedUpAgain) {
  Play("OldLady");
  Tools::AddReturnProgressPref("Photo");
  EXPECT_EQ(Tools::GetProgressExtraCount("OldLady"), 0.5f);
  // OldLady's extras total is 0.5, so one item is already 100 percent and a second makes 200;
  // extras are not clamped either.
  EXPECT_EQ(Tools::GetMissionExtrasPercentage("OldLady"), 100);
  Tools::AddReturnProgressPref("Key");
  EXPECT_EQ(Tools::GetMissionExtrasPercentage("OldLady"), 200);
  Tools::AddReturnProgressPref("Key");
  EXPECT_EQ(Tools::GetMissionExtrasPercentage("OldLady"), 200) << "the same item counts once";
  // Puts the name a returned Key has in the extra dictionary into the main one as well, so the
  // removals below can show which dictionary they touch.
  Tools::AddProgressPref("returned_item_Key", 1);
  Tools::RemoveProgressPref("returned_item_Photo");  // from the extra dictionary only
  EXPECT_TRUE(Tools::ContainsProgressPref("returned_item_Key"));
  // Takes the bare item name, unlike RemoveProgressPref above, which was given the full name with
  // its prefix. With Photo already gone, the extras drop to 0 while the main entry of the same
  // name stays.
  Tools::RemoveReturnProgressPref("Key");
  EXPECT_EQ(Tools::GetProgressExtraCount("OldLady"), 0);
  EXPECT_TRUE(Tools::ContainsProgressPref("returned_item_Key"));
}

// A step resets the depth to 1 and fires the callback when it is in the mission's hint table and
// has not been reached before; each part below breaks one of these conditions.
TEST_F(ToolsStateTest, HintedStepResetsHintDepthOnlyTheFirstTime) {
  Play("Dog");
  Tools::SetPrefInt("hint_depth", 3);
  // Not in Dog's table, so the depth stays at 3 and the callback stays silent.
  Tools::AddProgressPref("Unhinted", 1);
  EXPECT_EQ(Tools::GetPrefInt("hint_depth", 1), 3);
  EXPECT_EQ(newHints_, 0);

  Tools::AddProgressPref("FridgeUnlock", 1);
  EXPECT_EQ(Tools::GetPrefInt("hint_depth", 1), 1);
  EXPECT_EQ(newHints_, 1);

  // Depth 2 differs from the reset value of 1, so an unwanted second reset would show. The restart
  // makes the check rely on saved progress rather than on memory.
  Tools::SetPrefInt("hint_depth", 2);
  Restart();
  Tools::AddProgressPref("FridgeUnlock", 1);
  EXPECT_EQ(Tools::GetPrefInt("hint_depth", 1), 2) << "already reached";
  EXPECT_EQ(newHints_, 1);

  Play("War");  // no hint table: never touches hint_depth
  Tools::SetPrefInt("hint_depth", 4);
  // War has not reached this step yet, so only the missing table entry keeps the depth at 4.
  Tools::AddProgressPref("FridgeUnlock", 1);
  EXPECT_EQ(Tools::GetPrefInt("hint_depth", 1), 4);
  EXPECT_EQ(Tools::GetHelpValues("War"), StringList{});
}

// The first argument names the record that is kept with the current mission, the second is the
// text handed to the shout handler.
TEST_F(ToolsStateTest, ShoutOnlyOnceSurvivesRestartsUntilTheMissionIsCleared) {
  Play("Fire");
  Tools::ShoutOnlyOnce("SawBody", "body.shout");
  Tools::ShoutOnlyOnce("SawBody", "body.shout");
  EXPECT_EQ(shouts_, StringList{"body.shout"});
  Restart();
  Tools::ShoutOnlyOnce("SawBody", "body.shout");
  // The list of shouts belongs to the fixture and outlives the restart, so a size still at 1 means
  // the third call stayed silent.
  EXPECT_EQ(shouts_.size(), 1u);
  Play("Dog");
  Tools::ShoutOnlyOnce("SawBody", "body.shout");
  EXPECT_EQ(shouts_.size(), 2u) << "once per mission";
  Play("Fire");
  // Clearing Fire also erases the record of the shout. Fire has to be current again first, because
  // ShoutOnlyOnce looks only at the current mission, and Dog's record would keep it silent.
  Tools::DeleteAllMissionPrefs("Fire");
  Tools::ShoutOnlyOnce("SawBody", "body.shout");
  EXPECT_EQ(shouts_.size(), 3u);
}

// Every mission with flags, progress and extra progress, and the global position of a game.
void PlayEverywhere() {
  for (const std::string& m : Tools::GetAllMissions()) {
    // Must come first in the loop: the flag, scene and progress writes below go to whichever
    // mission is current. After the loop the current mission is Drug, the last in the list.
    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, m);
    Tools::SetPrefBool("Flag", true);
    // Stored inside the mission's own dictionary although its name says global, so it goes when
    // that dictionary is deleted.
    Tools::SetPrefString(PrefsKeys::LastScenePlayedGlobalOf(m), m + "Doors");
    Tools::AddProgressPref("Step", 1);
    Tools::AddReturnProgressPref("Item");
    Tools::SetPrefGlobalBool(PrefsKeys::Unlocked(m), true);
    Tools::SetPrefGlobalBool(PrefsKeys::MissionFinished(m), true);
  }
  for (const char* key : {"PagerUsed", "Sequence1Seen", "Sequence2Seen", "Sequence3Seen", "LatestMissionUnlocked"}) {
    Tools::SetPrefGlobalBool(key, true);
  }
  Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, 3);
  // This and the next flag are set to the opposite of what a new game leaves, so the reset has
  // something visible to change.
  Tools::SetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, false);
  Tools::SetPrefGlobalBool(PrefsKeys::NewGame, false);
  Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "DrugHospital");
  Tools::SetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, "Drug");
  Tools::SetPrefGlobalString(PrefsKeys::CurrentInterview, "Drug");
}

// Compares the state after a full reset and a restart with the state left by PlayEverywhere().
TEST_F(ToolsStateTest, NewGameClearsEverythingButTheExtraProgress) {
  PlayEverywhere();
  // Keeps the enciphered text as stored, so the last check can show the entry was not even
  // rewritten with different content.
  const std::string dogExtra = *store().Get(Prefs::Hash("DogProgressExtra"));
  Tools::ResetForNewGame();
  Restart();
  EXPECT_TRUE(Tools::GetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, false));
  EXPECT_TRUE(Tools::GetPrefGlobalBool(PrefsKeys::NewGame, false));
  for (const char* key : {"LatestMissionUnlocked", "PagerUsed", "CurrentCarrouselIndex", "Sequence1Seen",
                          "Sequence2Seen", "Sequence3Seen"}) {
    // These keys must be absent, not merely set to false or 0.
    EXPECT_FALSE(Prefs::Exists(key)) << key;
  }
  // No default is passed, so this demands a stored empty text; a deleted key would give no value
  // and fail.
  EXPECT_EQ(Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal), "");
  EXPECT_EQ(Tools::GetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal), "Monster");
  EXPECT_EQ(Tools::GetCurrentInterview(), "Monster");
  for (const std::string& m : Tools::GetAllMissions()) {
    SCOPED_TRACE(m);
    // HasKey also reports entries that can no longer be read, so false here means the entry itself
    // is gone.
    EXPECT_FALSE(Prefs::HasKey(m));
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::Progress(m)));
    EXPECT_EQ(Tools::GetProgressExtraCount(m), 0.5f);
    EXPECT_FALSE(Prefs::Exists(PrefsKeys::MissionFinished(m)));
    // Of all the missions only Monster is unlocked again, so a new game has one mission to start
    // with.
    EXPECT_EQ(Prefs::Exists(PrefsKeys::Unlocked(m)), m == "Monster");
  }
  EXPECT_TRUE(Tools::GetPrefGlobalBool("Monster_unlocked", false));
  EXPECT_EQ(*store().Get(Prefs::Hash("DogProgressExtra")), dogExtra) << "byte for byte";
}

// War is restarted while Drug is current, so the expected changes of position cannot be leftovers.
TEST_F(ToolsStateTest, RestartingAMissionClearsOnlyThatMission) {
  PlayEverywhere();
  Tools::ResetMissionForRestart("War");
  Restart();
  EXPECT_FALSE(Prefs::HasKey("War"));
  EXPECT_FALSE(Prefs::HasKey("WarProgress"));
  // The default comes back because the scene was kept in War's dictionary, which the restart
  // deletes.
  EXPECT_EQ(Tools::GetPrefString("War", "LastScenePlayedGlobalWar", "gone"), "gone") << "the resume point goes too";
  EXPECT_EQ(Tools::GetProgressExtraCount("War"), 0.5f);
  // Passing true as the default shows that false was stored; a deleted key would return true.
  EXPECT_FALSE(Tools::GetPrefGlobalBool("MissionFinishedWar", true));
  EXPECT_EQ(Tools::GetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal), "Interview");
  EXPECT_EQ(Tools::GetCurrentMission(), "War");
  EXPECT_EQ(Tools::GetCurrentInterview(), "War");
  EXPECT_TRUE(Tools::GetPrefBool("Dog", "Flag", false));
  // Dog keeps its single step of weight 1: 1 of 13 is 7.69 percent, cut to 7.
  EXPECT_EQ(Tools::GetMissionPercentage("Dog"), 7);
}

TEST_F(ToolsStateTest, ResetsAndSaveScopesReachTheDiskOnlyAsAWhole) {
  PlayEverywhere();
  // Opens a second store on the same file, which sees only what is on disk and not what the
  // running one holds in memory.
  const std::string before = *eng::PrefStore(file()).Get(Prefs::Hash("War"));
  {
    // While this scope lives, the saves that the calls below would make are held back; its end
    // writes them together.
    Tools::SaveScope batch;
    Tools::ResetForNewGame();
    // Writes to Monster after the reset has deleted it, so the final file must show both the
    // deletion of War and this later write.
    Tools::SetPrefBool("Monster", "Extra", true);
    EXPECT_EQ(eng::PrefStore(file()).Get(Prefs::Hash("War")), before) << "not on disk yet";
  }
  EXPECT_FALSE(eng::PrefStore(file()).Has(Prefs::Hash("War")));
  EXPECT_TRUE(eng::PrefStore(file()).Has(Prefs::Hash("Monster")));
}

// Needs no fixture, since it checks fixed names and totals and stores nothing.
TEST(StateVocabulary, MissionsScenesAndTotals) {
  EXPECT_EQ(Tools::GetAllMissions(), (StringList{"Monster", "Dog", "Fire", "OldLady", "War", "Drug"}));
  EXPECT_EQ(game::Cases::FirstName(), "Monster");
  EXPECT_STREQ(game::Missions::Interview, "Interview");
  struct Totals {
    const char* mission;
    float progress;
    float extras;
  };
  // Names outside the six missions, the empty one included, fall back to totals of 1, so a
  // division by the total is defined for them too.
  const Totals totals[] = {{"Monster", 4, 1}, {"Dog", 13, 1}, {"Fire", 32, 1},    {"OldLady", 34, 0.5f},
                           {"War", 49, 2},    {"Drug", 34, 1}, {"Interview", 1, 1}, {"", 1, 1}};
  for (const Totals& t : totals) {
    EXPECT_EQ(Tools::GetTotalMissionPrefs(t.mission), t.progress) << t.mission;
    EXPECT_EQ(Tools::GetTotalMissionExrasPrefs(t.mission), t.extras) << t.mission;
  }
  EXPECT_EQ(game::Scenes::All().size(), 55u);
  for (const std::string& m : Tools::GetAllMissions()) {
    const auto rooms = game::Scenes::OfMission(m);
    ASSERT_FALSE(rooms.empty()) << m;
    // A mission's first room is its name followed by Doors, for example DogDoors, the form
    // PlayEverywhere() stores as the last scene.
    EXPECT_EQ(rooms.front(), m + "Doors");
    EXPECT_EQ(game::Scenes::FirstOf(m), m + "Doors");
  }
  // Interview has keys of its own but no scenes, so the lookup gives an empty list.
  EXPECT_TRUE(game::Scenes::OfMission("Interview").empty());
  // Only membership is checked, for fixed names and for names built from a mission, so adding keys
  // does not break this test.
  const StringList known = Tools::KnownKeys();
  for (const char* key : {"CurrentMission", "_keys", "War", "WarProgress", "DrugProgressExtra", "Interview",
                          "MissionFinishedDog", "Fire_unlocked"}) {
    EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << key;
  }
}

}  // namespace
