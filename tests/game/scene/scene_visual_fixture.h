#pragma once
// A headless engine over tests/fixtures/scene for the interactables and the visual helpers:
// Tools bound to it, every scene hook recorded (the corner text kept as it would show), and
// pointer input pushed as real SDL events, one hand-stepped frame at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/runtime/engine.h"

namespace game {
class GridItem;
class GridManager;
}  // namespace game

namespace scenetest {

// Records each call of its registered methods as "<object>.<method>".
class TapProbe : public eng::Component {
 public:
  static std::vector<std::string>& Calls();
  void ClickThing();
  void ClickOther();
  static void Describe(eng::TypeBuilder<TapProbe>& t);
};

class SceneVisualFixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Replaces the scene with these objects (a JSON list, scene data format).
  void Build(nlohmann::json objects);
  eng::GameObject* Find(const std::string& nameOrPath) const;
  eng::GameObject& Get(const std::string& nameOrPath) const;  // asserts it exists (active)

  void Frames(int n);
  // Whole frames covering `s` seconds.
  void Seconds(float s);
  static int FramesFor(float s);

  // The screen point at the centre of an object's rect (world or UI).
  eng::Vec2 ScreenOf(const eng::GameObject& o);
  void MouseMove(eng::Vec2 screen);
  void MouseButton(bool down, eng::Vec2 screen, int button = 1);  // SDL_BUTTON_LEFT
  void Finger(bool down, int64_t id, eng::Vec2 screen);
  // A left click on the object: moved there, down for a frame, `holdSeconds` more, then up.
  void Tap(const std::string& name, float holdSeconds = 0);

  // The inventory as the hooks report it: an item in hand (its id), or none.
  void HoldItem(const std::string& id);
  void DropItem() { held_.reset(); }

  eng::Engine& engine() { return *engine_; }
  eng::World& world() { return engine_->world(); }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::vector<std::string> calls_;  // every hook call, in order
  std::string cornerText_;          // what the corner text shows
  bool dialogShowing_ = false;
  bool dialogShouting_ = false;
  bool fadingOut_ = false;
  bool showingLost_ = false;
  bool tutorial_ = false;
  bool hasGrid_ = true;
  std::optional<std::string> enteredKey_;
  std::optional<std::string> held_;

  // The stand-ins the hooks hand out for the grid and the item in hand.
  int gridToken_ = 0;
  int itemToken_ = 0;
};

// Scene data helpers. A world sprite with a box collider the size of its rect.
nlohmann::json WorldSprite(const std::string& name, nlohmann::json position = {0, 0}, bool active = true);
// A container object (no graphic) with children.
nlohmann::json Group(const std::string& name, nlohmann::json children, bool active = true);
// A canvas with UI children.
nlohmann::json CanvasWith(nlohmann::json children);
nlohmann::json UiImage(const std::string& name, nlohmann::json position = {0, 0}, nlohmann::json size = {200, 200});

}  // namespace scenetest
