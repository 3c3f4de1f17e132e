// A room's start-up (order, resume keys, mission states, entrance scenes, drag threshold) and
// its clean-up (routines, tweens, the return guard).
#include <vector>

#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/render/graphic.h"
#include "engine/tween/tween_manager.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "tests/game/scene/base_fixture.h"

namespace basetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

// Checks what entering and leaving a room does to HUD calls, saved keys, visible controls, the
// drag threshold, routines and tweens. RoomFurniture supplies the back button, exit arrows and
// hotspot markers that start-up shows or hides. LoadRoom enters a room, and a second LoadRoom also
// leaves the first, which is how clean-up is reached. Start-up has two stages: some work is done
// by the load itself, and the rest, such as the restore, waits for the first frame.
json RoomFurniture() {
  return json::array({Obj("BackButton", json::array({Obj("Back")})),
                      Sprite("ArrowLeft", true, "Arrow"), Sprite("ArrowRight", true, "Arrow"),
                      Obj("Spotlights", json::array({Sprite("RopeSpot", true, "Spotlight"),
                                                     Sprite("BoxSpot", true, "Spotlight")}))});
}

// Looks through the roots in order and stops at the first match, either the root itself or
// something below it. A missing object counts as inactive, so an expected false cannot tell hidden
// from absent. The test uses the hierarchy state, so Back is also reported hidden when its parent
// BackButton is switched off.
bool Active(eng::World& w, const char* path) {
  eng::GameObject* o = nullptr;
  for (eng::GameObject* root : w.AllRoots()) {
    if ((o = root->name == path ? root : root->FindDeep(path))) break;
  }
  return o && o->activeInHierarchy();
}

using BaseStartupTest = BaseFixture;

TEST_F(BaseStartupTest, RunsInOrderAndWritesTheResumeKeys) {
  Play("Dog");
  LoadRoom("DogKitchen", RoomFurniture());
  // The whole list is compared, so an extra call or a changed order fails. ShowIcons is not in it
  // because it belongs to the first frame.
  const std::vector<std::string> startUp{"HideLoading", "RunGameController", "UpdateMouseText()", "ClearSelectedItem",
                                         "ClearEnteredKey"};
  EXPECT_EQ(calls_, startUp);
  // The fallback is the opposite of the expected value, so this passes only if start-up really
  // wrote the key. The empty fallbacks below work the same way.
  EXPECT_FALSE(Tools::GetPrefGlobalBool("NewGame", true));
  EXPECT_EQ(Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "DogKitchen");
  EXPECT_EQ(Tools::GetPrefGlobalString("LastMissionPlayedGlobal", ""), "Dog");
  EXPECT_EQ(Tools::GetPrefString("LastScenePlayed", ""), "DogKitchen");
  EXPECT_EQ(room()->restores, 0) << "the room restores itself on its first frame";

  Frames(1);
  EXPECT_EQ(calls_.back(), "ShowIcons");
  EXPECT_EQ(room()->restores, 1);
  EXPECT_EQ(Tools::GetPrefString("LastScenePlayedGlobalDog", ""), "DogKitchen");
  // Markers are hidden by a zero alpha, and the objects themselves can still be found.
  for (const char* marker : {"RopeSpot", "BoxSpot"}) {
    EXPECT_EQ(world().Find(marker)->GetComponent<eng::Graphic>()->color.a, 0.f) << marker;
  }
}

// Each row enters a room with certain mission flags and reads the result straight after the load,
// with no frame run. ProcessingPolice hides the arrows in War but not in Monster, and Lost hides
// the back button but leaves the arrows.
TEST_F(BaseStartupTest, MissionStatesShapeTheRoom) {
  struct Case {
    const char* what;
    const char* mission;
    const char* scene;
    std::vector<const char*> flags;
    bool backShown, arrowsShown, finishShown, bannerKilled;
  };
  const Case cases[] = {
      {"plain room", "Dog", "DogKitchen", {}, true, true, false, false},
      {"lost mission", "Dog", "DogKitchen", {"Lost"}, false, true, false, false},
      {"police at work", "War", "WarStreet", {"ProcessingPolice"}, true, false, false, false},
      {"police in the tutorial", "Monster", "MonsterRoom", {"ProcessingPolice"}, true, true, false, false},
      {"finish control showing", "Fire", "FireKitchen", {"ShowingFinishMission"}, true, true, true, false},
      {"entrance scene", "Drug", "DrugDoors", {}, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two expectations search the recorded calls. Without this clear, ShowFinishMission from the
    // Fire row would still be found in the Drug row after it.
    calls_.clear();
    Play(c.mission);
    for (const char* flag : c.flags) Tools::SetPrefBool(flag, true);
    LoadRoom(c.scene, RoomFurniture());
    EXPECT_EQ(Active(world(), "Back"), c.backShown);
    EXPECT_EQ(Active(world(), "ArrowLeft") && Active(world(), "ArrowRight"), c.arrowsShown);
    EXPECT_EQ(!CallsStartingWith("ShowFinishMission").empty(), c.finishShown);
    EXPECT_EQ(!CallsStartingWith("KillPickedItems").empty(), c.bannerKilled);
    // The rows share one set of saved flags, so each removes its own before the next mission
    // starts.
    for (const char* flag : c.flags) Tools::DeletePrefsKey(flag);
  }
}

// The rows follow 10 × density / 160 with a floor of 10: 240 gives 15 and 480 gives 30, while 120
// would give 7.5 and is held at 10. A density of 0 also gives 10.
TEST_F(BaseStartupTest, DragThresholdFollowsTheScreenDensity) {
  struct Case {
    float density;
    int threshold;
  };
  const Case cases[] = {{0, 10}, {120, 10}, {160, 10}, {240, 15}, {320, 20}, {480, 30}};
  for (const Case& c : cases) {
    density_ = c.density;
    // Twice: a room entered again must not grow it further.
    LoadRoom("DogLiving");
    // If the threshold were scaled from its current value, the second load at density 480 would
    // turn 30 into 90.
    LoadRoom("DogKitchen");
    EXPECT_EQ(engine().events().dragThreshold(), c.threshold) << "density " << c.density;
  }
}

// The density changes only after the room has loaded. At 0.9 s the old threshold must still hold,
// and at 1.1 s the delayed second look must have raised it to 20.
TEST_F(BaseStartupTest, DragThresholdIsLookedAtAgainOneSecondLater) {
  LoadRoom("DogKitchen");
  EXPECT_EQ(engine().events().dragThreshold(), eng::EventSystem::kDefaultDragThreshold);
  density_ = 320;  // reported late
  Seconds(0.9f);
  EXPECT_EQ(engine().events().dragThreshold(), 10);
  Seconds(0.2f);
  EXPECT_EQ(engine().events().dragThreshold(), 20);
}

TEST_F(BaseStartupTest, LeavingStopsRoutinesAndEveryTweenButTheHudOnes) {
  LoadRoom("DogKitchen", json::array({Sprite("Door")}));
  auto& tweens = engine().tweens();
  for (const char* id : {"item_sequence_pick", "item_move", "pager_effect", "door_open", ""}) {
    auto t = tweens.Float(nullptr, 0.f, 1.f, 5.f, [](float) {});
    // The empty string stands for a tween that gets no id, which has to be stopped on leaving as
    // well.
    if (*id) t.SetId(id);
  }
  tweens.Float(world().Find("Door"), 0.f, 1.f, 5.f, [](float) {}).SetId("door_fade");
  // Counted before leaving, so the later check can compare against it without knowing what else is
  // running.
  const size_t routinesInRoom = world().routines().Count();
  ASSERT_GE(routinesInRoom, 1u) << "the late threshold update";
  game::General::ReturningItem = true;  // a return fading in

  LoadRoom("DogLiving", json::array(), false);
  for (const char* id : {"item_sequence_pick", "item_move", "pager_effect"}) EXPECT_TRUE(tweens.IsTweening(id)) << id;
  EXPECT_FALSE(tweens.IsTweening("door_open"));
  EXPECT_FALSE(tweens.IsTweening("door_fade"));
  // Six tweens were started, and three HUD ones may stay. The count also catches the tween without
  // an id, which IsTweening cannot be asked about.
  EXPECT_EQ(tweens.Count(), 3);
  // One fewer than before: the threshold routine of the old room has ended, and this load has not
  // added another.
  EXPECT_EQ(world().routines().Count(), routinesInRoom - 1);
  EXPECT_FALSE(game::General::ReturningItem) << "the fade that would clear it died with the room";
}

}  // namespace
}  // namespace basetest
