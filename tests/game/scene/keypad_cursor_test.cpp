// Keypad keys (pressed picture, sounds, callback, the active and sound switches), the cursor
// pictures and the exit arrows' direction cursors, and the inventory backdrop's close tap.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/scene/close_inventory.h"
#include "game/scene/pad_button_click_effect.h"
#include "game/scene/ui_cursor.h"
#include "tests/game/scene/scene_visual_fixture.h"

namespace scenetest {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;
using game::UICursor;

// Checks the widgets that react to the pointer on the canvas: keypad keys, the mouse cursor with
// its exit arrows, and the backdrop that closes the inventory. Each fixture test builds a small
// scene, moves or presses the mouse, runs a frame so that the events arrive, and then reads the
// state. Sounds and HUD calls are recorded in calls_, and key callbacks in TapProbe::Calls(). The
// plain tests need no scene and check name and direction mappings, and that the cursor pictures
// exist as files.
class KeypadTest : public SceneVisualFixture {
 protected:
  // The active argument sets the field of the key's component, not of its object, so an inactive
  // key still receives the press.
  void Keypad(int value, bool active, bool sound) {
    json key = UiImage("Key", {0, 0}, {200, 200});
    key["components"].push_back(
        {{"type", "PadButtonClickEffect"}, {"value", value}, {"active", active}, {"sound", sound}, {"callback", "RoomScript.ClickThing"}});
    json pressed = Group("PadPressed", json::array());
    // Three pictures are enough, since the rows use just the values 3, -1 and -2. They start
    // hidden so that showing one is a visible change.
    for (const char* n : {"KeyPad3", "KeyPadAst", "KeyPadNum"}) {
      json p = UiImage(n, {0, 0}, {10, 10});
      p["active"] = false;
      pressed["children"].push_back(p);
    }
    Build({{{"name", "RoomScript"}, {"components", {{{"type", "TapProbe"}}}}}, CanvasWith({key, pressed})});
    Frames(1);
    calls_.clear();
  }
  // The child is dereferenced unchecked, so the name must be one of the three pictures built
  // above.
  bool PressedShows(const std::string& name) { return Get("PadPressed").Child(name)->activeSelf(); }
};

TEST_F(KeypadTest, PressAndReleaseOfAKey) {
  struct Case {
    const char* what;
    int value;
    bool active, sound;
    const char* picture;  // the pressed picture while held, or nullptr
    Strings sounds;
  };
  // The active switch governs the picture and the sounds, while the sound switch governs the
  // sounds alone. Neither stops the callback.
  const Case cases[] = {
      {"digit", 3, true, true, "KeyPad3", {"Sound(KeyDown)", "Sound(KeyUp)"}},
      {"star", -1, true, true, "KeyPadAst", {"Sound(KeyDown)", "Sound(KeyUp)"}},
      {"number sign", -2, true, true, "KeyPadNum", {"Sound(KeyDown)", "Sound(KeyUp)"}},
      {"silent key", 3, true, false, "KeyPad3", {}},
      {"inactive key: callback only", 3, false, true, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keypad clears calls_ but not the probe, whose list would otherwise still hold the callback
    // of the row before.
    TapProbe::Calls().clear();
    Keypad(c.value, c.active, c.sound);
    const eng::Vec2 at = ScreenOf(Get("Key"));
    MouseMove(at);
    MouseButton(true, at);
    Frames(1);
    for (const char* n : {"KeyPad3", "KeyPadAst", "KeyPadNum"}) {
      // A row without a picture has a null pointer, which makes the expected value false for every
      // name and also keeps the string comparison from reading it.
      EXPECT_EQ(PressedShows(n), c.picture && std::string(n) == c.picture) << n;
    }
    EXPECT_TRUE(TapProbe::Calls().empty()) << "the key acts on release";
    MouseButton(false, at);
    Frames(1);
    for (const char* n : {"KeyPad3", "KeyPadAst", "KeyPadNum"}) EXPECT_FALSE(PressedShows(n)) << n;
    EXPECT_EQ(calls_, c.sounds);
    EXPECT_EQ(TapProbe::Calls(), Strings{"RoomScript.ClickThing"});
    // The value is stored for an inactive key as well, so a callback can read which key was
    // released.
    EXPECT_EQ(game::PadButtonClickEffect::lastValue, c.value);
  }
}

// Digits are appended to the prefix, while -1 and -2 stand for the star and the number sign.
TEST(PadButtonNames, PressedPictureNames) {
  EXPECT_EQ(game::PadButtonClickEffect::PressedName(0), "KeyPad0");
  EXPECT_EQ(game::PadButtonClickEffect::PressedName(9), "KeyPad9");
  EXPECT_EQ(game::PadButtonClickEffect::PressedName(-1), "KeyPadAst");
  EXPECT_EQ(game::PadButtonClickEffect::PressedName(-2), "KeyPadNum");
}

// Directions run clockwise from 0 for up, and other numbers give the default. The numbers that
// SetCursor takes are ordered differently, with 1 up, 2 down, 3 left and 4 right, so a direction
// has to be converted before it is used as a type.
TEST(UICursorTypes, DirectionsMapToCursorTypes) {
  const std::pair<int, UICursor::Type> cases[] = {
      {0, UICursor::Type::UP},      {1, UICursor::Type::RIGHT},   {2, UICursor::Type::DOWN},
      {3, UICursor::Type::LEFT},    {4, UICursor::Type::DEFAULT}, {7, UICursor::Type::DEFAULT},
      {-1, UICursor::Type::DEFAULT}};
  for (const auto& [dir, type] : cases) EXPECT_EQ(UICursor::GetTypeByDirection(dir), type) << dir;
}

class CursorTest : public SceneVisualFixture {
 protected:
  // One cursor object and one left exit arrow. The over picture is set explicitly, which shows
  // that scene data can supply it.
  void Scene() {
    json arrow = UiImage("ArrowLeft", {-600, 0}, {200, 200});
    arrow["components"].push_back({{"type", "MouseEvents"}, {"direction", "Left"}});
    Build({{{"name", "MenuController"}, {"components", {{{"type", "UICursor"}, {"cursorOverText", "Sprites/UI/Cursor/Hand"}}}}},
           CanvasWith(json::array({arrow}))});
    Frames(1);
  }
  // Needs a built scene with a UICursor in it, because the active pointer is dereferenced
  // unchecked.
  UICursor& Cursor() { return *UICursor::Active(); }
};

TEST_F(CursorTest, EachTypeShowsItsPicture) {
  Scene();
  EXPECT_EQ(Cursor().current(), UICursor::Type::DEFAULT) << "the default from the first frame";
  const std::pair<int, const char*> cases[] = {
      {0, "Sprites/UI/Cursor/Default"}, {1, "Sprites/UI/Cursor/Up"},    {2, "Sprites/UI/Cursor/Down"},
      {3, "Sprites/UI/Cursor/Left"},    {4, "Sprites/UI/Cursor/Right"}, {5, "Sprites/UI/Cursor/Hand"},
      {6, "Sprites/UI/Cursor/Pickup"},  {9, "Sprites/UI/Cursor/Default"}, {-3, "Sprites/UI/Cursor/Default"}};
  for (const auto& [type, image] : cases) {
    // The numbers 9 and -3 lie outside the range 0 to 6 and must fall back to the default picture.
    Cursor().SetCursor(type);
    EXPECT_EQ(Cursor().currentImage(), image) << type;
  }
}

TEST_F(CursorTest, AnExitArrowGivesItsDirectionWhileTheMouseIsOverIt) {
  Scene();
  MouseMove(ScreenOf(Get("ArrowLeft")));
  Frames(1);
  EXPECT_EQ(Cursor().current(), UICursor::Type::LEFT);
  MouseMove({1800, 100});
  Frames(1);
  EXPECT_EQ(Cursor().current(), UICursor::Type::DEFAULT);
  // The mouse is off the arrow when the fade begins, so this checks that entering the arrow during
  // a fade does not change the cursor.
  fadingOut_ = true;
  MouseMove(ScreenOf(Get("ArrowLeft")));
  Frames(1);
  EXPECT_EQ(Cursor().current(), UICursor::Type::DEFAULT) << "not while the room fades out";
}

// The lamp is merely tappable and gets the over cursor. The arrow carries both components, so its
// direction must win over the tappable state.
TEST_F(CursorTest, SomethingTappableShowsTheOverCursorWhileTheMouseIsOverIt) {
  json lamp = UiImage("Lamp", {200, 0}, {200, 200});
  lamp["components"].push_back({{"type", "Interactable"}});
  json arrow = UiImage("ArrowRight", {600, 0}, {200, 200});
  arrow["components"].push_back({{"type", "Interactable"}});
  arrow["components"].push_back({{"type", "MouseEvents"}, {"direction", "Right"}});
  Build({{{"name", "MenuController"}, {"components", {{{"type", "UICursor"}}}}}, CanvasWith(json::array({lamp, arrow}))});
  Frames(1);
  MouseMove(ScreenOf(Get("Lamp")));
  Frames(1);
  EXPECT_EQ(Cursor().current(), UICursor::Type::OVER);
  MouseMove({1800, 900});
  Frames(1);
  EXPECT_EQ(Cursor().current(), UICursor::Type::DEFAULT);
  MouseMove(ScreenOf(Get("ArrowRight")));
  Frames(1);
  EXPECT_EQ(Cursor().current(), UICursor::Type::RIGHT) << "an exit keeps its direction";
}

TEST(UICursorTypes, TheShippedCursorPicturesExist) {
  // A default object carries the picture names set in the code, so no scene is needed. The loop
  // covers every type from 0 to 6, and the names have no extension, which is why one is added.
  const UICursor defaults;
  for (int t = 0; t <= 6; ++t) {
    const std::string& image = defaults.ImageOf(static_cast<UICursor::Type>(t));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CASEWORK_DATA_DIR) / (image + ".svg"))) << image;
  }
}

TEST_F(CursorTest, ArrowDirectionsInSceneData) {
  // A direction may be given as a number or as text. Unknown text, a number out of range and a
  // value of the wrong kind all end as Up.
  const std::pair<json, game::MouseEvents::Direction> cases[] = {
      {2, game::MouseEvents::Direction::Down},      {"Right", game::MouseEvents::Direction::Right},
      {"Sideways", game::MouseEvents::Direction::Up}, {7, game::MouseEvents::Direction::Up},
      {true, game::MouseEvents::Direction::Up}};
  for (const auto& [value, direction] : cases) {
    SCOPED_TRACE(value.dump());
    eng::log::Capture log;
    Build({{{"name", "Arrow"}, {"components", {{{"type", "MouseEvents"}, {"direction", value}}}}}});
    EXPECT_EQ(Get("Arrow").GetComponent<game::MouseEvents>()->direction, direction);
    // The expected warning is derived from the result, which works because every Up row here is a
    // fallback. A row with a valid Up would need its own expected count.
    EXPECT_EQ(log.Count(eng::log::Level::Warning), direction == game::MouseEvents::Direction::Up ? 1 : 0);
  }
}

// Adds nothing to the fixture; it just gives the suite its own name.
class CloseInventoryTest : public SceneVisualFixture {};

TEST_F(CloseInventoryTest, ATapOnTheBackdropClosesTheInventory) {
  struct Case {
    const char* what;
    int button;  // SDL button
    bool tutorial;
    Strings calls;
  };
  // Only the left button closes the inventory, and not during the tutorial. The refused rows
  // expect an empty list, so even cleaning the corner text would fail them.
  const Case cases[] = {
      {"left click", 1, false, {"MouseText()", "HideInventory"}},
      {"middle click", 2, false, {}},
      {"right click", 3, false, {}},
      {"while the tutorial runs", 1, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json backdrop = UiImage("InventoryBackdrop", {0, 0}, {1920, 1080});
    backdrop["components"].push_back({{"type", "CloseInventory"}});
    Build(json::array({CanvasWith(json::array({backdrop}))}));
    Frames(1);
    calls_.clear();
    // Assigned in every row, so the setting of one row cannot carry over into the next.
    tutorial_ = c.tutorial;
    const eng::Vec2 at = ScreenOf(Get("InventoryBackdrop"));
    MouseMove(at);
    MouseButton(true, at, c.button);
    Frames(1);
    MouseButton(false, at, c.button);
    Frames(1);
    EXPECT_EQ(calls_, c.calls);
  }
}

}  // namespace
}  // namespace scenetest
