// Interactables through real pointer events: a tap runs the bound handler, a long press shows
// the name (or the use prompt) in the corner text, a second finger refuses the tap, an item in
// hand goes to the combination path, a showing dialogue eats the tap, and the gates in front.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "game/scene/interactable.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "tests/game/scene/scene_visual_fixture.h"
#include "tests/game/state/test_input_lock.h"

namespace scenetest {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Drives tappable objects with mouse and finger events and checks which path a tap takes. Room
// builds a drawer and a plunger bound to a TapProbe, which records the handlers that run, while
// HUD calls go to calls_ and the name label to cornerText_. Fixture switches such as
// dialogShowing_, fadingOut_ and hasGrid_ set the state that a tap meets. The click and multitouch
// flags are static, so they are shared by all interactables.
class InteractableTest : public SceneVisualFixture {
 protected:
  // A room with its script object and two tappable objects.
  void Room(json drawer = {}) {
    json d = WorldSprite("Drawer", {-2, 0});
    json i = {{"type", "Interactable"}, {"callback", "RoomScript.ClickThing"}};
    // The extra fields are merged over the defaults, so a test can add a key or replace the
    // callback. A json made from empty braces is null and leaves the defaults alone.
    if (!drawer.is_null()) i.update(drawer);
    d["components"].push_back(i);
    json plunger = WorldSprite("Plunger", {2, 0});
    plunger["components"].push_back({{"type", "Interactable"}, {"callback", "RoomScript.ClickOther"}});
    Build({{{"name", "RoomScript"}, {"components", {{{"type", "TapProbe"}}}}}, d, plunger});
    Frames(1);
    calls_.clear();
  }
  // Both the object and its Interactable must exist, since the component pointer is dereferenced
  // unchecked.
  game::Interactable& Of(const std::string& name) { return *Get(name).GetComponent<game::Interactable>(); }
};

// The probe's list keeps growing, so the second expectation holds both taps. Had the plunger's tap
// also reached the drawer, ClickThing would appear twice.
TEST_F(InteractableTest, ATapRunsTheBoundHandlerOfThatObjectOnly) {
  Room();
  Tap("Drawer");
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"});
  EXPECT_TRUE(game::Interactable::click);
  Tap("Plunger");
  EXPECT_EQ(TapProbe::Calls(), (Strings{"RoomScript.ClickThing", "RoomScript.ClickOther"}));
}

TEST_F(InteractableTest, LongPressShowsTheNameUntilLiftedAndAShortTapNever) {
  struct Case {
    const char* what;
    json drawer;          // extra Interactable fields
    const char* held;     // the item in hand, or nullptr
    float hold;           // seconds the button stays down after the press frame
    const char* whileHeld;  // corner text just before the release ("" for none)
  };
  // The holds of 0.1 s and 0.3 s lie on either side of the long-press delay. Without a key the
  // object's name is looked up as one, giving Kitchen drawer; an item in hand turns the text into
  // a use prompt.
  const Case cases[] = {
      {"short tap", {}, nullptr, 0.1f, ""},
      {"long press: the object's name as a key", {}, nullptr, 0.3f, "Kitchen drawer"},
      {"long press: its key", {{"key", "drawer.key"}}, nullptr, 0.3f, "Top drawer"},
      {"long press with an item in hand", {}, "Plunger", 0.3f, "Use Plunger on Kitchen drawer"},
      {"a short tap with an item in hand", {}, "Plunger", 0.1f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room(c.drawer);
    // The rows run in one fixture, so a row without an item has to drop what an earlier one might
    // hold.
    if (c.held) HoldItem(c.held); else DropItem();
    cornerText_.clear();
    const eng::Vec2 at = ScreenOf(Get("Drawer"));
    MouseMove(at);
    MouseButton(true, at);
    Frames(1);
    // The entered key is set by the first frame of the press, well before the delay that brings up
    // the name.
    EXPECT_EQ(enteredKey_, std::optional<std::string>("Drawer"));
    Seconds(c.hold);
    EXPECT_EQ(cornerText_, c.whileHeld);
    MouseButton(false, at);
    Frames(1);
    EXPECT_EQ(cornerText_, "") << "lifting the finger clears it";
    EXPECT_EQ(enteredKey_, std::nullopt);
    // Waits past the long-press delay, so that a delayed call still pending after the release
    // would be seen.
    Seconds(0.5f);
    EXPECT_EQ(cornerText_, "") << "nothing shows after the release";
  }
}

TEST_F(InteractableTest, AReleaseAroundTheEndOfTheDelayNeverLeavesTheNameBehind) {
  // Pointer events come before the frame's routines: a release on the very frame the delay ends
  // must still win over the delayed call.
  for (int held = 3; held <= 9; ++held) {
    SCOPED_TRACE(held);
    Room();
    const eng::Vec2 at = ScreenOf(Get("Drawer"));
    MouseMove(at);
    MouseButton(true, at);
    Frames(1 + held);
    MouseButton(false, at);
    Frames(1);
    EXPECT_EQ(cornerText_, "");
    Seconds(0.3f);
    EXPECT_EQ(cornerText_, "");
  }
}

// When the target is the held item's own sprite, the prompt leaves the target open and does not
// read as using the plunger on itself.
TEST_F(InteractableTest, TheUsePromptOfAnItemOnItsOwnSprite) {
  Room();
  HoldItem("Plunger");
  const eng::Vec2 at = ScreenOf(Get("Plunger"));
  MouseMove(at);
  MouseButton(true, at);
  Frames(1);
  Seconds(0.3f);
  EXPECT_EQ(cornerText_, "Use Plunger on...");
  MouseButton(false, at);
  Frames(1);
}

// Both fingers go down in the same frame, the second 4 units beside the first. The hold of 0.4 s
// is long enough for a name to appear, and lifting both must not count as a tap. The refusal must
// not stick: the later single finger resets multitouch.
TEST_F(InteractableTest, ATwoFingerTouchNeitherRunsTheHandlerNorShowsTheName) {
  Room();
  const eng::Vec2 at = ScreenOf(Get("Drawer"));
  Finger(true, 1, at);
  Finger(true, 2, at + eng::Vec2{4, 0});
  Frames(1);
  EXPECT_TRUE(game::Interactable::multitouch);
  Seconds(0.4f);
  EXPECT_EQ(cornerText_, "");
  Finger(false, 1, at);
  Finger(false, 2, at + eng::Vec2{4, 0});
  Frames(1);
  EXPECT_TRUE(TapProbe::Calls().empty());
  EXPECT_FALSE(game::Interactable::click);
  // The next single finger is a tap again.
  Finger(true, 3, at);
  Frames(1);
  Finger(false, 3, at);
  Frames(1);
  EXPECT_FALSE(game::Interactable::multitouch);
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"});
}

// The corner text is cleaned before each combination. Even tapping the held item's own object goes
// this way, which gives Plunger combined with Plunger.
TEST_F(InteractableTest, WithAnItemInHandATapAlwaysGoesToTheCombination) {
  Room();
  HoldItem("Plunger");
  Tap("Drawer");
  Tap("Plunger");
  EXPECT_TRUE(TapProbe::Calls().empty()) << "the objects' own handlers never run";
  EXPECT_EQ(calls_, (Strings{"MouseText()", "CombineItems(Plunger,Drawer)", "MouseText()", "CombineItems(Plunger,Plunger)"}));
}

TEST_F(InteractableTest, WithoutAGridThereIsNoItemInHand) {
  Room();
  // The grid is what decides here: HoldItem is still called, but the tap is treated as one with
  // empty hands.
  hasGrid_ = false;
  HoldItem("Plunger");
  Tap("Drawer");
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"});
  EXPECT_TRUE(calls_.empty()) << "no corner text to clean without the HUD's grid";
}

// The tap goes to ClickEmpty and the drawer's handler is skipped, yet click is still set.
TEST_F(InteractableTest, AShowingDialogueTakesTheTapUnlessTheEvidencePanelIsOpen) {
  Room();
  dialogShowing_ = true;
  Tap("Drawer");
  EXPECT_TRUE(TapProbe::Calls().empty());
  EXPECT_EQ(calls_, (Strings{"MouseText()", "ClickEmpty"}));
  EXPECT_TRUE(game::Interactable::click);

  // An object of this name in the world is enough to let the tap through; dialogShowing_ is still
  // true for the second tap.
  world().CreateObject("EvidenceModal");
  calls_.clear();
  Tap("Drawer");
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"});
}

// The 0.3 s hold would normally show the name. The exact call list shows that the shout is
// advanced once on press and once on release, and that the text is cleaned after that.
TEST_F(InteractableTest, AShoutIsAdvancedOnPressAndRelease) {
  Room();
  dialogShouting_ = true;
  Tap("Drawer", 0.3f);
  EXPECT_EQ(calls_, (Strings{"ClickEmpty", "ClickEmpty", "MouseText()"}))
      << "the press and the release move the shout on; no name shows over it";
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"}) << "only a dialogue or menu eats the tap";
}

TEST_F(InteractableTest, TapsAreIgnoredWhileTheRoomChangesOrAScriptedSequenceRuns) {
  Room();
  fadingOut_ = true;
  Tap("Drawer");
  // The fade ends before the input lock is taken, so each of the two refused taps meets just one
  // gate.
  fadingOut_ = false;
  testsupport::TestInputLock().Hold();
  Tap("Drawer");
  EXPECT_TRUE(TapProbe::Calls().empty());
  EXPECT_FALSE(game::Interactable::click);
  testsupport::TestInputLock().Release();
  Tap("Drawer");
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"});
}

TEST_F(InteractableTest, ATapHidesShowingHotspotMarkersAndGoesOn) {
  Room();
  json spots = Group("Spotlights", json::array({WorldSprite("DrawerSpot", {5, 3})}));
  spots["children"][0]["tag"] = "Spotlight";
  // Assigning the list replaces the components that WorldSprite gave, leaving the marker with a
  // plain SpriteRenderer whose alpha can be read at the end.
  spots["children"][0]["components"] = {{{"type", "SpriteRenderer"}}};
  world().Instantiate(spots, nullptr, "test");
  game::Tools::ShowSpotlights();
  Seconds(0.5f);
  ASSERT_TRUE(game::Tools::showingSpotlights);
  Tap("Drawer");
  EXPECT_FALSE(game::Tools::showingSpotlights);
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"});
  // The showing flag drops with the tap itself, but the marker needs time to fade to zero alpha.
  Seconds(0.3f);
  EXPECT_EQ(Get("DrawerSpot").GetComponent<eng::Graphic>()->color.a, 0.f);
}

// The override replaces the drawer's callback with a method the probe does not have. The log must
// name both the object and the method, and the plunger must still answer afterwards.
TEST_F(InteractableTest, ABrokenBindingIsLoggedAndTheGameGoesOn) {
  Room({{"callback", "RoomScript.NoSuchMethod"}});
  eng::log::Capture log;
  Tap("Drawer");
  EXPECT_TRUE(log.Contains("Interactable \"Drawer\""));
  EXPECT_TRUE(log.Contains("NoSuchMethod"));
  Tap("Plunger");
  EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickOther"});
}

// The object is picked by name, so the plunger has to keep its flag.
TEST_F(InteractableTest, DisableGrabableClearsTheFlagOfThatObject) {
  Room();
  game::Tools::DisableGrabable("Drawer");
  EXPECT_FALSE(Of("Drawer").grabable);
  EXPECT_TRUE(Of("Plunger").grabable);
}

}  // namespace
}  // namespace scenetest
