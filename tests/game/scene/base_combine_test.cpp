// An item used on a scene object: the table, the puzzle panels, the room, the won-mission
// exception and "does.not.work", and how the selection is put down afterwards.
#include <vector>

#include "engine/core/world.h"
#include "game/state/tools_state.h"
#include "tests/game/scene/base_fixture.h"

namespace basetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

// Uses an item on a scene object through the room's CombineItems and checks who answers. Three
// logs tell the outcomes apart: the probe room's combinations, the FakePanel calls, and the hook
// lines in calls_. Each case picks a mission, loads a room and runs a frame so the base has its
// grid, and only then combines. This list is the expected end of calls_, in order, for each row of
// the resolution table.
const std::vector<std::string> kPutDown{"HideSelectedItem", "ClearGridSelection", "UpdateMouseText()"};

class BaseCombineTest : public BaseFixture {
 protected:
  void Use(const std::string& item, const std::string& object) {
    game::GridItem* slot = Slot(item);
    game::Interactable* thing = Thing(object);
    // Cleared after the slot and the object are made, so calls_ holds only what CombineItems
    // caused.
    calls_.clear();
    room()->CombineItems(slot, thing);
  }
};

TEST_F(BaseCombineTest, ResolutionOrder) {
  struct Case {
    const char* what;
    const char* mission;
    const char* item;
    const char* object;
    bool success;          // the mission is won
    bool potatoPanelOpen;  // the Fire potato panel is up
    std::vector<std::string> room;  // what reaches DoCombination
    std::vector<std::string> said;  // shouts and panel operations
  };
  // For example, Potatoes on Nails in Fire goes to PotatoModal.AddNails while that panel is up and
  // the room sees nothing; with no panel the same pair reaches the room as Potatoes_Nails. Winning
  // the mission sends even an unlisted pair to the room in place of the shout.
  const Case cases[] = {
      {"listed pair", "Dog", "Plunger", "Drawer2", false, false, {"Plunger_Drawer2"}, {}},
      {"listed the other way round", "Dog", "Drawer2", "Plunger", false, false, {"Drawer2_Plunger"}, {}},
      {"unlisted pair", "Dog", "Plunger", "Couch", false, false, {}, {"Shout(does.not.work)"}},
      {"unlisted pair, mission won", "Dog", "Plunger", "Couch", true, false, {"Plunger_Couch"}, {}},
      {"listed in another mission only", "Dog", "Potatoes", "Nails", false, false, {}, {"Shout(does.not.work)"}},
      {"a panel takes it first", "Fire", "Potatoes", "Nails", false, true, {}, {"PotatoModal.AddNails"}},
      {"listed, no panel up", "Fire", "Potatoes", "Nails", false, false, {"Potatoes_Nails"}, {}},
      {"listed, the panel up but not its pair", "Fire", "Fork", "Drawer", false, true, {"Fork_Drawer"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.mission);
    Tools::SetPrefBool("Success", c.success);
    json objects = json::array();
    if (c.potatoPanelOpen) objects.push_back({{"name", "PotatoModal"}, {"components", {{{"type", "FakePanel"}}}}});
    LoadRoom("Room", objects);
    Frames(1);
    // This log is static and outlives the reload, so a panel call from an earlier row would
    // otherwise count in this one.
    FakePanel::Calls().clear();
    Use(c.item, c.object);
    EXPECT_EQ(room()->combinations, c.room);
    std::vector<std::string> said = CallsStartingWith("Shout(");
    // Shouts come first and panel calls after them, whatever their real order; no row expects
    // both.
    for (const auto& p : FakePanel::Calls()) said.push_back(p);
    EXPECT_EQ(said, c.said);
    // The min keeps the start inside the vector: with one recorded call the tail is that single
    // line, and the comparison fails instead of reading before the beginning.
    const std::vector<std::string> tail(calls_.end() - std::min<long>(3, std::ssize(calls_)), calls_.end());
    EXPECT_EQ(tail, kPutDown) << "the selection is put down last";
  }
}

TEST_F(BaseCombineTest, AnItemOnItsOwnSpriteDoesNothingAndStaysInHand) {
  Play("Dog");
  LoadRoom("Room");
  Frames(1);
  Use("Rubber", "Rubber");
  EXPECT_TRUE(room()->combinations.empty());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(calls_.empty()) << calls_.front();
}

TEST_F(BaseCombineTest, NothingHappensWithoutBothSidesAndTheGrid) {
  Play("Dog");
  LoadRoom("Room");
  game::GridItem* item = Slot("Plunger");
  game::Interactable* object = Thing("Drawer2");
  // Slot and Thing were made before any frame ran, so this first attempt meets a room that has not
  // taken its grid yet.
  calls_.clear();
  room()->CombineItems(item, object);
  EXPECT_TRUE(calls_.empty()) << "the grid is taken on the first frame";
  Frames(1);
  calls_.clear();
  room()->CombineItems(nullptr, object);
  room()->CombineItems(item, nullptr);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(room()->combinations.empty());
}

}  // namespace
}  // namespace basetest
