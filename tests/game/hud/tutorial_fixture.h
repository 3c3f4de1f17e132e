#pragma once
// The HUD over the game's real data and strings in the Monster case, with the tutorial overlay
// and the hint links installed, in a bare room named "MonsterRoom" (the overlay only runs
// there). Pointer helpers drive the real input path.
#include <SDL.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/playscript/play_script.h"
#include "engine/render/viewport.h"
#include "game/hud/hints.h"
#include "game/hud/tutorial_overlay.h"
#include "game/localization/string_tools.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {

class TutorialFixture : public HudFixture {
 public:
  const char* Mission() const override { return "Monster"; }

  void SetUp() override {
    HudFixture::SetUp();
    if (HasFatalFailure()) return;
    game::LocalizationManager::DropInstance();
    game::LocalizationSettings settings;
    settings.dataRoot = CASEWORK_DATA_DIR;
    settings.storedLanguage = [] { return std::optional<std::string>("en"); };
    game::LocalizationManager::Configure(settings);
    game::TutorialOverlay::InstallTutorialOverlay();
    game::Hints::InstallHints();
    LoadRoom("MonsterRoom");
    script_ = std::make_unique<eng::PlayScript>(engine());
  }

  void TearDown() override {
    script_.reset();
    game::Tools::SetNewHintHandler({});
    game::Tools::SetHelpValuesSource({});
    HudFixture::TearDown();
  }

  // The fixture's bare room under another name.
  void LoadRoom(const char* name) {
    std::ifstream in(FixtureData() / "Scenes" / "HudRoom.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    world().LoadSceneFromData(name, data);
    Frames(1);
  }

  game::HUD& Hud() { return HudFixture::Hud(); }
  eng::GameObject* Circles(const std::string& path) { return Hud().circlesTutorial->Find(path); }
  eng::GameObject* Texts(const std::string& path) { return Hud().textsTutorial->Find(path); }

  // The screen point of a canvas point.
  eng::Vec2 Screen(eng::Vec2 canvas) { return engine().viewport().CanvasToScreen(canvas); }
  eng::Vec2 ScreenOf(const eng::GameObject& object) { return script_->ScreenCentre(object); }

  void Mouse(Uint32 type, eng::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(at.x);
      e.motion.y = static_cast<int>(at.y);
    } else {
      e.button.x = static_cast<int>(at.x);
      e.button.y = static_cast<int>(at.y);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.clicks = 1;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
  }
  void TapAt(eng::Vec2 screen) {
    Mouse(SDL_MOUSEMOTION, screen);
    Mouse(SDL_MOUSEBUTTONDOWN, screen);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, screen);
    Frames(1);
  }
  void DragTo(eng::Vec2 from, eng::Vec2 to) {
    Mouse(SDL_MOUSEMOTION, from);
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      Mouse(SDL_MOUSEMOTION, eng::Lerp(from, to, i / 8.f));
      Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, to);
    Frames(1);
  }

  std::unique_ptr<eng::PlayScript> script_;
};

}  // namespace hudtest
