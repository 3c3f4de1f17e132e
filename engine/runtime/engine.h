#pragma once
// The Engine ties the modules together and runs frames:
//   input -> pointer events -> World::Update (Start, Update, routines) -> tweens -> audio
//   -> World::EndFrame (destroy, scene switch) -> render (windowed, or when a screenshot is asked).
// A window is drawn and presented only when the frame differs from the one it shows; while
// nothing changes, Run sleeps until input or the next idle tick.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/display.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/viewport.h"

struct SDL_Window;
struct SDL_Surface;

namespace eng {

class Audio;
class EventSystem;
class Input;
class PrefStore;
class Renderer;
class TweenManager;

struct EngineConfig {
  std::filesystem::path dataRoot;
  std::vector<std::filesystem::path> dataOverlays;  // searched before dataRoot
  std::filesystem::path saveDir;  // where the preference store and the log live
  std::string storeFile = "casework.prefs";
  PrefStore::Verifier verifyStore;  // a store file that fails it is not trusted (see PrefStore)
  bool backgroundSaves = false;     // the store writes on its own thread (see PrefStore)
  bool headless = false;       // dummy video/audio drivers, software renderer, simulated clock
  bool renderAll = false;      // headless: draw every frame, not only for screenshots
  bool debugDraw = false;      // outline colliders and label objects
  bool createWindow = true;    // false: no SDL video at all (unit tests)
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullScreen = false;
  std::string title = "Casework";
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  World& world() { return *world_; }
  Resources& resources() { return resources_; }
  Input& input() { return *input_; }
  EventSystem& events() { return *events_; }
  TweenManager& tweens() { return *tweens_; }
  Audio& audio() { return *audio_; }
  PrefStore& prefs() { return *prefs_; }
  // Drops the in-memory store and reads it again from disk (a restart of the game's state).
  void ReopenPrefs();
  Renderer* renderer() { return renderer_.get(); }  // nullptr without video
  const GameTime& time() const { return world_->time(); }
  void SetTimeScale(float scale) { world_->time().timeScale = scale; }

  Viewport viewport() const;
  CameraView camera() const;

  // One frame of `dt` seconds (headless: kSimulatedFrame). Polls SDL events first. True when it
  // drew: windowed, only a frame unlike the one shown is drawn and presented.
  bool Frame(float dt);
  // Windowed loop until Quit() or the window closes; wall clock feeds the game clock here only.
  void Run();
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // The quit came from outside the game: the window closed, or SIGTERM/SIGINT.
  bool quitFromOutside() const { return quitFromOutside_; }

  // Draws the current frame now and writes it as PNG. False, logged, on failure.
  bool Screenshot(const std::filesystem::path& file);
  // Dots per inch of the display the window is on; 96 when unknown (headless, no window).
  float screenDensity() const;
  void SetFullScreen(bool on);
  bool fullScreen() const;
  // After F11 or Alt+Enter switched the display, with the new state: the game keeps the choice.
  std::function<void(bool on)> onFullScreenKey;
  SDL_Window* window() { return window_; }
  bool windowed() const;
  // The window's size in screen pixels; nullopt without a window.
  std::optional<platform::PixelSize> windowSize() const;
  // Resizes the window; nothing without one.
  void SetWindowSize(platform::PixelSize size);
  // The display the window is on (0 without a window, or when the system cannot tell).
  int displayIndex() const;
  // A window was wanted, but SDL video did not start, or found no display and fell back to a
  // driver without one (offscreen, dummy) that SDL_VIDEODRIVER did not ask for: no window is
  // made and no sound device opened.
  bool displayMissing() const { return displayMissing_; }
  // Windowed frames drawn and presented, and frames left out as equal to the one shown.
  uint64_t framesPresented() const { return framesPresented_; }
  uint64_t framesUnchanged() const { return framesUnchanged_; }

 private:
  void PollEvents();
  void Render();
  // Draws and presents the window's frame unless it equals the one shown. True when drawn.
  bool PresentIfChanged();
  // Between windowed frames: the rest of the frame's time, or, once nothing has changed for a
  // while, until input or the next idle tick.
  void WaitForNextFrame(double spentSeconds);
  EngineConfig config_;
  Resources resources_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Renderer> renderer_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless frame buffer
  bool offscreenFullScreen_ = false;  // headless: what SetFullScreen last asked for
  bool quit_ = false;
  bool quitFromOutside_ = false;
  bool displayMissing_ = false;
  bool sdlVideo_ = false;
  bool mustRedraw_ = true;  // the window lost or resized what it shows
  uint64_t shownFingerprint_ = 0;
  uint64_t framesPresented_ = 0;
  uint64_t framesUnchanged_ = 0;
  int unchangedInARow_ = 0;
};

}  // namespace eng
