#include "engine/runtime/engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/colliders.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Unchanged frames in a row (half a second) before the loop slows to idle ticks.
constexpr int kSettleFrames = 30;
// While idle, the game still ticks this often, so its timed routines and ambient animations
// start within a tick; input wakes it at once.
constexpr double kIdleTickSeconds = 1.0 / 15;

// SDL falls back to these when no display answers (a stale DISPLAY): a window there is never
// seen. They stand only when SDL_VIDEODRIVER names them.
bool IsInvisibleFallback(const char* driver) {
  if (!driver) return true;
  if (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), resources_(config_.dataRoot) {
  for (const auto& overlay : config_.dataOverlays) resources_.AddOverlay(overlay);
  world_ = std::make_unique<World>(&resources_, this);
  input_ = std::make_unique<Input>();
  events_ = std::make_unique<EventSystem>();
  tweens_ = std::make_unique<TweenManager>();

  std::error_code ec;
  if (!config_.saveDir.empty()) std::filesystem::create_directories(config_.saveDir, ec);
  if (ec) log::Error("Cannot create the save folder ", config_.saveDir.string(), ": ", ec.message());
  prefs_ = std::make_unique<PrefStore>(config_.saveDir / config_.storeFile, config_.verifyStore);
  prefs_->SetBackgroundWrites(config_.backgroundSaves);

  if (config_.headless) {
    // Set before SDL_Init so nothing reaches for a display or a sound card.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  // Touches arrive as finger events; the synthetic mouse copies are ignored by Input.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (config_.createWindow) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      // Windowed, no video driver means no display: the caller says so in its own words.
      displayMissing_ = !config_.headless;
      if (displayMissing_) log::Info("No display: SDL video could not start: ", SDL_GetError());
      else log::Error("SDL video could not start: ", SDL_GetError());
    } else {
      sdlVideo_ = true;
      if (IMG_Init(IMG_INIT_PNG) == 0) log::Warning("SDL_image PNG support: ", IMG_GetError());
      if (TTF_WasInit() == 0 && TTF_Init() != 0) log::Error("SDL_ttf could not start: ", TTF_GetError());
      SDL_Renderer* sdlRenderer = nullptr;
      if (!config_.headless && IsInvisibleFallback(SDL_GetCurrentVideoDriver())) {
        displayMissing_ = true;
        log::Info("No display: SDL video fell back to the '", SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?",
                  "' driver");
      } else if (config_.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, config_.windowWidth, config_.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdlRenderer = SDL_CreateSoftwareRenderer(surface_);
      } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config_.windowWidth, config_.windowHeight, flags);
        if (window_) {
          sdlRenderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
          if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
      }
      if (displayMissing_) {
        // The caller says so; nothing more to set up without a window.
      } else if (!sdlRenderer) {
        log::Error("No renderer: ", SDL_GetError());
      } else {
        SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
        renderer_ = std::make_unique<Renderer>(sdlRenderer, resources_, surface_ ? surface_->format->format : 0);
        renderer_->SetDebugDraw(config_.debugDraw);
      }
    }
  }
  // Without the display the program is about to stop: no sound device is worth opening.
  AudioOptions audio;
  audio.openDevice = !displayMissing_;
  audio_ = std::make_unique<Audio>(resources_, audio);
}

Engine::~Engine() {
  // Objects first: their OnDestroy may still use audio, tweens or the store.
  world_->Clear();
  tweens_.reset();
  audio_.reset();
  SDL_Renderer* sdlRenderer = renderer_ ? renderer_->sdl() : nullptr;
  renderer_.reset();
  if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Engine::ReopenPrefs() {
  prefs_.reset();  // writes what its writer still holds
  prefs_ = std::make_unique<PrefStore>(config_.saveDir / config_.storeFile, config_.verifyStore);
  prefs_->SetBackgroundWrites(config_.backgroundSaves);
}

bool Engine::windowed() const { return window_ != nullptr; }

std::optional<platform::PixelSize> Engine::windowSize() const {
  if (!window_) return std::nullopt;
  platform::PixelSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void Engine::SetWindowSize(platform::PixelSize size) {
  if (window_) SDL_SetWindowSize(window_, size.width, size.height);
}

int Engine::displayIndex() const {
  const int i = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  return i < 0 ? 0 : i;
}

Viewport Engine::viewport() const {
  Viewport v;
  if (renderer_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    if (w > 0 && h > 0) {
      v.screenWidth = w;
      v.screenHeight = h;
    }
  } else {
    v.screenWidth = config_.windowWidth;
    v.screenHeight = config_.windowHeight;
  }
  return v;
}

CameraView Engine::camera() const { return CurrentCamera(*world_); }

void Engine::PollEvents() {
  input_->BeginFrame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = quitFromOutside_ = true;
    // The window's pixels may be gone; the next frame is drawn even if nothing changed.
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      mustRedraw_ = true;
      if (renderer_ && e.type != SDL_WINDOWEVENT) renderer_->ForgetBackdrop();
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      const bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
      if (altEnter || e.key.keysym.sym == SDLK_F11) {
        SetFullScreen(!fullScreen());
        if (onFullScreenKey) onFullScreenKey(fullScreen());
      }
    }
    input_->HandleEvent(e, viewport());
  }
}

bool Engine::Frame(float dt) {
  if (sdlVideo_) PollEvents();
  world_->time().Advance(dt);
  world_->BeginFrame();
  events_->Process(*world_, *input_, viewport(), camera());
  world_->Update();
  tweens_->Update(world_->time());
  audio_->Update(world_->time());
  world_->EndFrame();
  // A scene switched to at the frame's end is drawn as it will look, not before its Start.
  world_->StartPending();
  if (!renderer_) return false;
  if (windowed()) return PresentIfChanged();
  if (!config_.renderAll) return false;
  Render();
  return true;
}

bool Engine::PresentIfChanged() {
  world_->StartPending();
  renderer_->SetViewport(viewport());
  const uint64_t fingerprint = renderer_->Fingerprint(*world_, camera());
  // Debug outlines are drawn beside the renderer's list, so a debug view draws every frame.
  if (!mustRedraw_ && !config_.debugDraw && fingerprint == shownFingerprint_) {
    ++framesUnchanged_;
    ++unchangedInARow_;
    return false;
  }
  Render();
  SDL_RenderPresent(renderer_->sdl());
  shownFingerprint_ = fingerprint;
  mustRedraw_ = false;
  unchangedInARow_ = 0;
  ++framesPresented_;
  return true;
}

void Engine::Render() {
  // Also for a screenshot taken before any frame ran: nothing is drawn before its Start.
  world_->StartPending();
  renderer_->SetViewport(viewport());
  const CameraView view = camera();
  renderer_->DrawWorld(*world_, view);
  if (config_.debugDraw) {
    // Colliders live in the input module, which the renderer does not know.
    const Affine toCanvas = Viewport::WorldToCanvasMatrix(view);
    for (Collider2D* c : world_->FindComponents<Collider2D>()) {
      std::vector<Vec2> outline = c->LocalOutline();
      if (outline.empty() || !c->enabled()) continue;
      outline.push_back(outline.front());
      renderer_->DrawPolyline(toCanvas * c->gameObject().LocalToWorld(), outline.data(), static_cast<int>(outline.size()),
                              Color{0.2f, 1, 0.3f, 1}, 0.03f);
    }
  }
}

void Engine::Run() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quit_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (dragging the window, a breakpoint) must not jump the game clock far.
    const float dt = std::min(static_cast<float>((now - last) / freq), 0.1f);
    last = now;
    Frame(dt);
    WaitForNextFrame((SDL_GetPerformanceCounter() - now) / freq);
  }
  log::Info("Frames presented: ", framesPresented_, ", left out unchanged: ", framesUnchanged_);
}

void Engine::WaitForNextFrame(double spent) {
  // Still moving, or only just settled: the usual frame pace.
  const bool idle = unchangedInARow_ >= kSettleFrames && tweens_->Count() == 0;
  if (!idle) {
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    return;
  }
  // Idle: sleep until input arrives or the idle tick is due; the event stays queued for the
  // next frame. A busy input stream still runs frames no faster than the usual pace.
  const Uint64 start = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < kIdleTickSeconds) SDL_WaitEventTimeout(nullptr, static_cast<int>((kIdleTickSeconds - spent) * 1000));
  const double waited = spent + (SDL_GetPerformanceCounter() - start) / freq;
  if (waited < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - waited) * 1000));
}

bool Engine::Screenshot(const std::filesystem::path& file) {
  if (!renderer_) {
    log::Error("Cannot take a screenshot: no renderer");
    return false;
  }
  Render();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  SDL_Surface* shot = surface_;
  SDL_Surface* owned = nullptr;
  if (!shot) {
    const Viewport v = viewport();
    owned = SDL_CreateRGBSurfaceWithFormat(0, v.screenWidth, v.screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!owned || SDL_RenderReadPixels(renderer_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels, owned->pitch) != 0) {
      log::Error("Cannot read the frame: ", SDL_GetError());
      if (owned) SDL_FreeSurface(owned);
      return false;
    }
    shot = owned;
  }
  const bool ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) log::Error("Cannot write ", file.string(), ": ", IMG_GetError());
  if (owned) SDL_FreeSurface(owned);
  return ok;
}

float Engine::screenDensity() const {
  constexpr float kUnknown = 96;
  if (!window_) return kUnknown;
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return kUnknown;
  return ddpi;
}

void Engine::SetFullScreen(bool on) {
  // Headless, the offscreen surface stands in for the window: the choice is only remembered.
  if (!window_) {
    offscreenFullScreen_ = surface_ != nullptr && on;
    return;
  }
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::Warning("Full screen switch failed: ", SDL_GetError());
  }
}

bool Engine::fullScreen() const {
  if (!window_) return offscreenFullScreen_;
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace eng
