// The six mission bases: the first frame shows the HUD icons (not at the Fire entrance) and
// takes the HUD's grid; the Fire base starts the sparks at a random animation and speed.
#include <set>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/missions/dog/dog_base_manager.h"
#include "game/missions/drug/drug_base_manager.h"
#include "game/missions/fire/fire_base_manager.h"
#include "game/missions/monster/monster_base_manager.h"
#include "game/missions/oldlady/oldlady_base_manager.h"
#include "game/missions/war/war_base_manager.h"
#include "game/scene/room_random.h"
#include "tests/game/scene/base_fixture.h"

namespace basetest {
namespace {

using nlohmann::json;

// A room of a mission that adds nothing to its base.
template <class Base>
class BareRoom : public Base {};

// Runs during static initialization, before any test, so that scenes can name these types. The &&
// chain stops at the first Add that fails, leaving the later rooms unregistered. Each name must
// match the one Enter builds.
[[maybe_unused]] const bool kRegistered = [] {
  auto& r = eng::Registry::Instance();
  return r.Add<BareRoom<game::MonsterBaseManager>>("BareMonsterRoom") &&
         r.Add<BareRoom<game::DogBaseManager>>("BareDogRoom") &&
         r.Add<BareRoom<game::FireBaseManager>>("BareFireRoom") &&
         r.Add<BareRoom<game::OldLadyBaseManager>>("BareOldLadyRoom") &&
         r.Add<BareRoom<game::WarBaseManager>>("BareWarRoom") &&
         r.Add<BareRoom<game::DrugBaseManager>>("BareDrugRoom");
}();

class MissionBasesTest : public BaseFixture {
 protected:
  // Loads a scene holding the extra objects plus one "Room", whose component name is built from
  // the mission: "Fire" gives "BareFireRoom". The recorded calls are cleared after the load and
  // before the single frame, so what remains comes from that first frame alone. Returns null if
  // the room object is not found.
  game::BaseManager* Enter(const std::string& mission, const std::string& scene, json extra = json::array()) {
    Play(mission.c_str());
    extra.push_back({{"name", "Room"}, {"components", {{{"type", "Bare" + mission + "Room"}}}}});
    LoadRoom(scene, extra, false);
    calls_.clear();
    Frames(1);
    eng::GameObject* o = world().Find("Room");
    return o ? o->GetComponent<game::BaseManager>() : nullptr;
  }
};

TEST_F(MissionBasesTest, FirstFrameShowsTheIconsAndTakesTheGrid) {
  struct Case {
    const char* mission;
    const char* scene;
    bool icons;
  };
  // Fire appears twice because its entrance is the one scene here without icons; a doors scene is
  // not enough by itself, as OldLadyDoors shows them.
  const Case cases[] = {{"Monster", "MonsterRoom", true}, {"Dog", "DogKitchen", true},
                        {"Fire", "FireKitchen", true},     {"Fire", "FireDoors", false},
                        {"OldLady", "OldLadyDoors", true}, {"War", "WarStreet", true},
                        {"Drug", "DrugHospital", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    game::BaseManager* room = Enter(c.mission, c.scene);
    ASSERT_NE(room, nullptr);
    // An exact count, so showing the icons twice in one frame fails as well.
    EXPECT_EQ(CallsStartingWith("ShowIcons").size(), c.icons ? 1u : 0u);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(room->gridManager, grid());
  }
}

TEST_F(MissionBasesTest, FireSparksStartAtARandomAnimationAndSpeed) {
  const json sparks = {{"name", "Sparks"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "Idler"}}}}};
  std::set<std::string> animations;
  // Fixed seeds make every run draw the same values. If the three animations are equally likely,
  // thirty draws miss a given one with a chance of (2/3)^30, about 5 in a million.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    game::RoomRandom::Seed(seed);
    Enter("Fire", "FireBedroom", json::array({sparks}));
    auto* skeleton = world().Find("Sparks")->GetComponent<eng::SkeletonAnimation>();
    const auto entry = skeleton->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    animations.insert(entry->animationName());
    EXPECT_TRUE(entry->loop);
    EXPECT_GE(skeleton->timeScale, 0.3f);
    EXPECT_LE(skeleton->timeScale, 0.99f);
  }
  // Set equality checks both ways: each of the three turned up at least once, and no other
  // animation did.
  EXPECT_EQ(animations, (std::set<std::string>{"sparks-1", "sparks-2", "sparks-3"}));
}

// The scene has no "Sparks" object, so the start must cope with the lookup finding nothing and
// still take the grid.
TEST_F(MissionBasesTest, AFireRoomWithoutSparksStillStarts) {
  game::BaseManager* room = Enter("Fire", "FireLiving");
  ASSERT_NE(room, nullptr);
  EXPECT_NE(room->gridManager, nullptr);
}

}  // namespace
}  // namespace basetest
