/*
 * Keeps the display choices in global preferences and passes them to the engine when one exists.
 * Sizes travel as text: SizeText writes them and ConfigurationModal::GetResolution turns them back
 * into numbers. Setters store before they act, so a choice made without an engine is still there
 * for ApplyStored to read.
 */
#include "game/flow/display_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/flow/configuration_modal.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game::DisplaySettings {
namespace {

std::string SizeText(eng::platform::PixelSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

int DisplayIndex() { return HasGameEngine() ? GameEngine().displayIndex() : 0; }

std::optional<eng::platform::PixelSize> WindowSize() {
  return HasGameEngine() ? GameEngine().windowSize() : std::nullopt;
}

}  // namespace

bool FullScreen() { return HasGameEngine() && GameEngine().fullScreen(); }

void SetFullScreen(bool on) {
  Tools::SetPrefGlobalBool(PrefsKeys::FullScreen, on);
  if (HasGameEngine()) GameEngine().SetFullScreen(on);
}

std::vector<std::string> Resolutions() {
  std::vector<std::string> out;
  for (const eng::platform::PixelSize mode : eng::platform::DisplayModes(DisplayIndex())) {
    const std::string text = SizeText(mode);
    // Modes that give the same text, such as two of 1920x1080, become one entry at the place of
    // the earlier one.
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  }
  return out;
}

std::string DesktopResolution() {
  const std::optional<eng::platform::PixelSize> size = eng::platform::DesktopSize(DisplayIndex());
  return size ? SizeText(*size) : "";
}

std::string CurrentResolution() {
  // The stored text is returned as it is, even when the window currently has another size.
  if (std::optional<std::string> stored = Tools::GetPrefGlobalString(PrefsKeys::Resolution)) return *stored;
  if (std::optional<eng::platform::PixelSize> size = WindowSize()) return SizeText(*size);
  return DesktopResolution();
}

void SetResolution(std::string_view text) {
  const auto [w, h] = ConfigurationModal::GetResolution(text);
  // A width of zero or less marks text that gave no size; nothing is stored then, so the previous
  // choice stays.
  if (w <= 0) {
    eng::log::Warning("Not a window size: ", text);
    return;
  }
  Tools::SetPrefGlobalString(PrefsKeys::Resolution, text);
  // In full screen the size is only stored.
  if (HasGameEngine() && !FullScreen()) GameEngine().SetWindowSize({w, h});
}

void ApplyStored() {
  if (!HasGameEngine()) return;
  // The keys switch the display behind the settings' back: the next start must see it too.
  GameEngine().onFullScreenKey = [](bool on) { Tools::SetPrefGlobalBool(PrefsKeys::FullScreen, on); };
  if (!GameEngine().windowed()) return;
  if (std::optional<std::string> size = Tools::GetPrefGlobalString(PrefsKeys::Resolution)) {
    const auto [w, h] = ConfigurationModal::GetResolution(*size);
    if (w > 0) GameEngine().SetWindowSize({w, h});
  }
  // Without this check, the fallback of true would force full screen on a player who never chose.
  if (Prefs::HasKey(PrefsKeys::FullScreen)) {
    GameEngine().SetFullScreen(Tools::GetPrefGlobalBool(PrefsKeys::FullScreen, true));
  }
}

}  // namespace game::DisplaySettings
