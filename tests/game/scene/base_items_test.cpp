// Items between a room and the inventory: picking up (with and without progress), hiding what
// is used or held on restore, and putting an item back with its fade and its guard.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "tests/game/scene/base_fixture.h"

namespace basetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

// Moves items between a room and the inventory and checks the sprite, its spotlight, the stored
// progress and the hook calls. This scene pairs each item with a spotlight named after it plus
// "Spot": Rope starts visible for the pick-up and restore tests, Box starts hidden for the return
// tests. SetUp loads it for the Dog mission, runs one frame and clears the log. The fixture's
// hooks keep the "items" list up to date, so pick-ups and returns can be read back from the store.
json RopeRoom() {
  return json::array({Obj("Items", json::array({Sprite("Rope"), Sprite("Box", false)})),
                      Obj("Spotlights", json::array({Sprite("RopeSpot", true, "Spotlight"),
                                                     Sprite("BoxSpot", false, "Spotlight")}))});
}

class BaseItemsTest : public BaseFixture {
 protected:
  void SetUp() override {
    // The base SetUp must run first, as it creates the engine and the store that the next lines
    // use.
    BaseFixture::SetUp();
    Play("Dog");
    LoadRoom("DogKitchen", RopeRoom());
    Frames(1);
    calls_.clear();
  }
  // Searches under every root and finds inactive objects too, which the checks on hidden items
  // need. It returns null for an unknown name, and most callers use the result unchecked.
  eng::GameObject* At(const char* path) const {
    for (eng::GameObject* root : engine_->world().AllRoots()) {
      if (eng::GameObject* o = root->FindDeep(path)) return o;
    }
    return nullptr;
  }
  float Alpha(const char* path) const { return At(path)->GetComponent<eng::Graphic>()->color.a; }
};

TEST_F(BaseItemsTest, PickingUp) {
  struct Case {
    bool sound, disableSpot;
    const char* added;
  };
  const Case cases[] = {{true, true, "AddItem(Rope,show,sound,move,pref)"},
                        {false, true, "AddItem(Rope,show,move,pref)"},
                        {true, false, "AddItem(Rope,show,sound,move,pref)"}};
  for (const Case& c : cases) {
    // Undoes the previous row: the spotlight is lit again and Rope is marked as returned, so the
    // pick-up has an extra to take away.
    At("RopeSpot")->SetActive(true);
    Tools::AddReturnProgressPref("Rope");
    calls_.clear();
    room()->PickUpItem("Rope", c.sound, c.disableSpot);
    EXPECT_EQ(calls_, std::vector<std::string>{c.added});
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_Rope"));
    EXPECT_EQ(Tools::GetProgressExtraCount("Dog"), 0.f) << "no longer counted as returned";
    EXPECT_EQ(At("RopeSpot")->activeSelf(), !c.disableSpot);
  }
}

TEST_F(BaseItemsTest, PickingUpWithoutProgressWaitsForAReturnToFinish) {
  game::General::ReturningItem = true;
  room()->PickUpItemNoPref("Rope", true);
  // The refused pick-up is not queued either: the second call below leaves exactly one AddItem
  // line.
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(At("RopeSpot")->activeSelf());

  game::General::ReturningItem = false;
  room()->PickUpItemNoPref("Rope", true);
  EXPECT_EQ(calls_, std::vector<std::string>{"AddItem(Rope,show,sound,move)"});
  EXPECT_FALSE(Tools::ContainsProgressPref("picked_item_Rope"));
  EXPECT_FALSE(At("RopeSpot")->activeSelf());
}

TEST_F(BaseItemsTest, RestoreHidesWhatIsUsedOrHeld) {
  struct Case {
    const char* what;
    bool used, held, notUsedVariant;
    bool hidden;
  };
  // The held-only check ignores RopeUsed: with the rope used but not held, InitPickableObject
  // would hide it while InitPickableObjectNotUsed leaves it showing.
  const Case cases[] = {
      {"lying there", false, false, false, false}, {"used", true, false, false, true},
      {"held", false, true, false, true},          {"used, held-only check", true, false, true, false},
      {"held, held-only check", false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tools::SetPrefBool("RopeUsed", c.used);
    // Written in both cases, since the store outlives the reload and a held Rope would carry over
    // to the next row.
    Tools::SetPrefStringArray("items", c.held ? game::StringList{"Rope"} : game::StringList{});
    // A fresh scene brings back the sprite and spotlight that an earlier row may have hidden.
    LoadRoom("DogKitchen", RopeRoom());
    if (c.notUsedVariant) {
      room()->InitPickableObjectNotUsed("Rope");
    } else {
      room()->InitPickableObject("Rope");
    }
    EXPECT_EQ(!At("Rope")->activeSelf(), c.hidden);
    EXPECT_EQ(!At("RopeSpot")->activeSelf(), c.hidden);
    if (c.hidden) {
      EXPECT_EQ(Alpha("Rope"), 0.f);
    }
  }
}

TEST_F(BaseItemsTest, RestoreWithTheFlagOfWhatTheItemWentInto) {
  Tools::SetPrefBool("RolllingPinUsed", true);
  // The second argument names the flag to read in place of RopeUsed, which is not set here. It is
  // a plain key, so its spelling must match the one stored above.
  room()->InitPickableObject("Rope", "RolllingPinUsed");
  EXPECT_FALSE(At("Rope")->activeSelf());
}

TEST_F(BaseItemsTest, ReturningAnItemFadesItBackAndGuardsThePickUp) {
  // Picking Box up first puts it in the "items" list and records its progress, so the return has
  // something to undo.
  room()->PickUpItem("Box", true);
  At("Box")->GetComponent<eng::Graphic>()->color.a = 0;  // as the flight to the briefcase left it
  calls_.clear();

  room()->ReturnItem("Box", true);
  EXPECT_EQ(calls_, std::vector<std::string>{"RemoveItem(Box)"});
  EXPECT_TRUE(game::General::ReturningItem);
  EXPECT_TRUE(At("Box")->activeSelf());
  EXPECT_TRUE(At("BoxSpot")->activeSelf());
  // One returned item counts as half a step of extra progress; picking it up again at the end
  // takes that back to 0.
  EXPECT_EQ(Tools::GetProgressExtraCount("Dog"), 0.5f);
  EXPECT_TRUE(Tools::GetPrefStringArray("items").empty());

  // Seconds(0.25f) runs 8 frames, which lands in the middle of the fade; the 0.3 below adds 9, and
  // by frame 17 the fade is over and the guard released.
  Seconds(0.25f);
  EXPECT_GT(Alpha("Box"), 0.f);
  EXPECT_LT(Alpha("Box"), 1.f);
  EXPECT_TRUE(game::General::ReturningItem);
  Seconds(0.3f);
  EXPECT_EQ(Alpha("Box"), 1.f);
  EXPECT_FALSE(game::General::ReturningItem);

  room()->PickUpItem("Box", true);
  EXPECT_EQ(Tools::GetProgressExtraCount("Dog"), 0.f) << "picked up again: no longer returned";
}

TEST_F(BaseItemsTest, ReturningWithoutProgressAddsNoExtra) {
  // False is the progress argument of this overload: the sprite comes back but no half step is
  // added.
  room()->ReturnItem("Box", game::SoundFx::Wood, false);
  EXPECT_EQ(Tools::GetProgressExtraCount("Dog"), 0.f);
  EXPECT_TRUE(At("Box")->activeSelf());
}

TEST_F(BaseItemsTest, ReturningAnItemTheRoomDoesNotShowStillEndsTheGuard) {
  // With no Lamp in the scene there is no fade to end the guard, so it must be down as soon as the
  // call returns. If it stayed up, PickUpItemNoPref would go on refusing items.
  room()->ReturnItem("Lamp", false);
  EXPECT_FALSE(game::General::ReturningItem);
}

}  // namespace
}  // namespace basetest
