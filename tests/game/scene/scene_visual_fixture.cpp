// The shared fixture of the interactable and visual-helper tests (see scene_visual_fixture.h).
#include "tests/game/scene/scene_visual_fixture.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/world.h"
#include "engine/render/viewport.h"
#include "engine/tween/tween_manager.h"
#include "game/context/game_engine.h"
#include "game/localization/localization_manager.h"
#include "game/scene/interactable.h"
#include "game/scene/pad_button_click_effect.h"
#include "game/scene/room_random.h"
#include "game/scene/scene_hooks.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace scenetest {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test a fresh headless engine and turns the game's scene hooks into plain fixture
// fields. SetUp makes a temporary save folder, starts the engine, binds the global game state to
// it and installs hooks that answer from a field or add a line to calls_. Tests then load objects
// with Build, push SDL events and step frames by hand, since a pushed event waits in the queue
// until a frame handles it. TearDown unwinds the same global state, because the hooks and bindings
// point into a fixture that is about to go away.
CASEWORK_COMPONENT(TapProbe);

// One list is shared by all probes and lives until the program ends, so SetUp clears it; entries
// are told apart by the object's name in front.
std::vector<std::string>& TapProbe::Calls() {
  static std::vector<std::string> calls;
  return calls;
}
void TapProbe::ClickThing() { Calls().push_back(gameObject().name + ".ClickThing"); }
void TapProbe::ClickOther() { Calls().push_back(gameObject().name + ".ClickOther"); }
void TapProbe::Describe(eng::TypeBuilder<TapProbe>& t) {
  t.Method("ClickThing", &TapProbe::ClickThing).Method("ClickOther", &TapProbe::ClickOther);
}

void SceneVisualFixture::SetUp() {
  // mkdtemp writes the chosen name over the X characters in place, so it needs a writable buffer,
  // and dir_ can be taken from it only after the call.
  std::string pattern = (fs::temp_directory_path() / "casework_scene_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  eng::EngineConfig c;
  c.dataRoot = fs::path(CASEWORK_TEST_DIR) / "fixtures" / "scene";
  c.saveDir = dir_;
  c.headless = true;
  engine_ = std::make_unique<eng::Engine>(c);
  // The SDL queue belongs to the process, not the engine, so input left over from an earlier test
  // would otherwise arrive in this test's first frame.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  game::BindGameEngine(engine_.get());
  game::Prefs::Bind(&engine_->prefs());
  game::General::ResetTransientFlags();
  game::LocalizationSettings settings;
  settings.dataRoot = c.dataRoot;
  settings.storedLanguage = [] { return std::optional<std::string>("en"); };
  game::LocalizationManager::Configure(settings);
  // A fixed seed makes the room's random choices repeat from run to run. The static fields reset
  // below outlive each engine and would carry over in the same way.
  game::RoomRandom::Seed(7);
  game::Interactable::multitouch = false;
  game::Interactable::click = false;
  game::PadButtonClickEffect::lastValue = 0;
  game::Tools::showingSpotlights = false;
  game::Tools::seqHotspots = {};
  TapProbe::Calls().clear();

  auto& h = game::SceneHooks::hooks();
  // Each hook that records holds a copy of this function, and with it a pointer to the fixture, so
  // the hooks may not be called after the fixture is gone.
  auto record = [this](std::string line) { calls_.push_back(std::move(line)); };
  h.updateMouseText = [this, record](std::string_view t) {
    cornerText_ = std::string(t);
    record("MouseText(" + cornerText_ + ")");
  };
  h.isDialogShowing = [this] { return dialogShowing_; };
  h.isDialogShouting = [this] { return dialogShouting_; };
  h.clickEmpty = [record] { record("ClickEmpty"); };
  h.fadingOut = [this] { return fadingOut_; };
  h.showingLost = [this] { return showingLost_; };
  h.isTutorial = [this] { return tutorial_; };
  h.hideInventory = [record](bool sound) { record(sound ? "HideInventory(sound)" : "HideInventory"); };
  // Stand-ins: the hooks only pass the grid and the item on, so tokens do.
  h.grid = [this] { return hasGrid_ ? reinterpret_cast<game::GridManager*>(&gridToken_) : nullptr; };
  // The result is only the address of an int in disguise. It can be passed on or compared with
  // null, but reading a grid item through it would be undefined behaviour.
  h.selectedItem = [this](game::GridManager&) {
    return held_ ? reinterpret_cast<game::GridItem*>(&itemToken_) : nullptr;
  };
  h.itemIdOf = [this](const game::GridItem&) { return held_.value_or(""); };
  h.combineItems = [this, record](game::GridItem*, game::Interactable& object) {
    record("CombineItems(" + held_.value_or("?") + "," + object.objectName() + ")");
  };
  h.setEnteredKey = [this](std::optional<std::string> name) { enteredKey_ = std::move(name); };
  h.playSound = [record](game::SoundFx sound) { record("Sound(" + std::string(game::NameOf(sound)) + ")"); };
}

// The order matters: objects and tweens go first, while the engine and the hooks still exist for
// anything that runs during the clearing. The hooks are reset after the engine is destroyed, and
// the save folder is removed last.
void SceneVisualFixture::TearDown() {
  world().Clear();
  engine_->tweens().KillAll();
  engine_.reset();
  game::SceneHooks::Reset();
  game::Tools::showingSpotlights = false;
  game::Tools::seqHotspots = {};
  game::General::ResetTransientFlags();
  game::LocalizationManager::DropInstance();
  game::LocalizationManager::Configure({});
  game::Prefs::Bind(nullptr);
  game::Prefs::ClearCache();
  game::BindGameEngine(nullptr);
  std::error_code ec;
  // The form with an error code does not throw, so a folder that cannot be removed does not break
  // the teardown.
  fs::remove_all(dir_, ec);
}

void SceneVisualFixture::Build(json objects) { world().LoadSceneFromData("Test", {{"objects", std::move(objects)}}); }

eng::GameObject* SceneVisualFixture::Find(const std::string& nameOrPath) const {
  return engine_->world().Find(nameOrPath);
}

// A reference cannot stand for "not found", so the failed expectation first prints the name and
// then the whole test program stops.
eng::GameObject& SceneVisualFixture::Get(const std::string& nameOrPath) const {
  eng::GameObject* o = Find(nameOrPath);
  EXPECT_NE(o, nullptr) << nameOrPath;
  if (!o) std::abort();
  return *o;
}

void SceneVisualFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
}

// The small subtraction absorbs float error before rounding up. A quotient of 30.00001 would
// otherwise become 31 frames; with it, 29.99901 rounds up to 30. Zero seconds gives zero frames.
int SceneVisualFixture::FramesFor(float s) { return static_cast<int>(std::ceil(s / eng::kSimulatedFrame - 1e-3f)); }

void SceneVisualFixture::Seconds(float s) { Frames(FramesFor(s)); }

eng::Vec2 SceneVisualFixture::ScreenOf(const eng::GameObject& o) {
  const eng::Transform& t = o.transform;
  // The local origin sits at the pivot, so this is the offset from there to the centre. A width of
  // 200 gives 100 with pivot 0, 0 with pivot 0.5 and -100 with pivot 1.
  const eng::Vec2 local{t.size.x * (0.5f - t.pivot.x), t.size.y * (0.5f - t.pivot.y)};
  const eng::Vec2 p = o.LocalToWorld().Apply(local);
  const eng::Viewport v = engine_->viewport();
  return o.layer == eng::Layer::UI ? v.CanvasToScreen(p) : v.WorldToScreen(p, engine_->camera());
}

void SceneVisualFixture::MouseMove(eng::Vec2 screen) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  // SDL takes whole pixels here; rounding to the nearest keeps 99.9 at 100, where a plain cast
  // would give 99.
  e.motion.x = static_cast<int>(std::lround(screen.x));
  e.motion.y = static_cast<int>(std::lround(screen.y));
  SDL_PushEvent(&e);
}

void SceneVisualFixture::MouseButton(bool down, eng::Vec2 screen, int button) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.x = static_cast<int>(std::lround(screen.x));
  e.button.y = static_cast<int>(std::lround(screen.y));
  e.button.button = static_cast<Uint8>(button);
  e.button.clicks = 1;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

void SceneVisualFixture::Finger(bool down, int64_t id, eng::Vec2 screen) {
  const eng::Viewport v = engine_->viewport();
  SDL_Event e{};
  e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  // SDL finger positions are fractions of the window, not pixels: x = 400 on a screen 800 wide is
  // sent as 0.5.
  e.tfinger.x = screen.x / static_cast<float>(v.screenWidth);
  e.tfinger.y = screen.y / static_cast<float>(v.screenHeight);
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

// The point is worked out once, before the press, so an object that moves during the hold is
// released where it used to be. The press and the release each get a frame of their own, even with
// no hold time.
void SceneVisualFixture::Tap(const std::string& name, float holdSeconds) {
  const eng::Vec2 at = ScreenOf(Get(name));
  MouseMove(at);
  MouseButton(true, at);
  Frames(1);
  if (holdSeconds > 0) Seconds(holdSeconds);
  MouseButton(false, at);
  Frames(1);
}

void SceneVisualFixture::HoldItem(const std::string& id) { held_ = id; }

json WorldSprite(const std::string& name, json position, bool active) {
  return {{"name", name},
          {"active", active},
          {"position", std::move(position)},
          {"size", {1, 1}},
          {"components", {{{"type", "SpriteRenderer"}}, {{"type", "BoxCollider2D"}}}}};
}

json Group(const std::string& name, json children, bool active) {
  return {{"name", name}, {"active", active}, {"children", std::move(children)}};
}

json CanvasWith(json children) {
  return {{"name", "Canvas"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}}}, {"children", std::move(children)}};
}

json UiImage(const std::string& name, json position, json size) {
  return {{"name", name},
          {"position", std::move(position)},
          {"size", std::move(size)},
          {"components", {{{"type", "Image"}}}}};
}

}  // namespace scenetest
