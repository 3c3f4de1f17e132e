#pragma once
// What the menus ask of the platform: the three web pages of the build, quitting, the frame cap
// and screen sleep; and the small helpers every flow scene shares (sounds, loads, texts).
// Tests replace the platform calls through FlowLinks::hooks().
#include <functional>
#include <string>
#include <string_view>

#include "game/audio/sound_ids.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The only pages the game ever opens: addresses fixed by the build, never taken from data.
enum class WebPage { Store, Chat, OtherGames };

struct FlowLinkHooks {
  std::function<void(std::string_view url)> openUrl;  // default: the system's browser
  std::function<void()> quit;                         // default: the engine's Quit
};

namespace FlowLinks {

FlowLinkHooks& hooks();
void Reset();

std::string_view AddressOf(WebPage page);
void Open(WebPage page);
void Quit();
// Caps the frame rate and keeps the screen awake while playing (no-ops where the engine has none).
void CapFrameRate(int fps);
void KeepScreenOn();

void PlayClick(SoundFx sound = SoundFx::ButtonClick);
// "At once": the scene switches at the end of this frame.
void LoadNow(std::string_view scene);
// Behind the menu controller's loading overlay; `then` runs once the scene is active.
void LoadBehindOverlay(std::string_view scene, std::function<void()> then = nullptr);
void HideLoading();
// The Text on `root` or on its descendant named `name` (inactive ones included).
eng::Text* TextOf(eng::GameObject* root, std::string_view name);
void SetText(eng::GameObject* root, std::string_view name, std::string_view text);
// The platform back key (Escape on the desktop, the Android back button).
bool BackKeyReleased();

}  // namespace FlowLinks
}  // namespace game
