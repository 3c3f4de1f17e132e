#include "game/dialogue/dialog_host.h"

#include "engine/audio/audio_clip.h"
#include "game/audio/sounds_manager.h"

namespace game {
namespace {

DialogHost idleHost;
DialogHost* installed = nullptr;

}  // namespace

std::optional<double> DialogHost::PlayVoiceOver(const std::vector<std::string>& voices) {
  // No voices is the common case: no need to wake the sound manager for it.
  if (voices.empty()) return std::nullopt;
  SoundsManager* sounds = SoundsManager::Instance();
  if (!sounds) return std::nullopt;
  const AudioClipPtr clip = sounds->PlayVoiceOver(voices);
  if (!clip) return std::nullopt;
  return clip->length();
}

void DialogHost::DestroyAllVoiceOvers() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
}

void SetDialogHost(DialogHost* host) { installed = host; }

DialogHost& GetDialogHost() { return installed ? *installed : idleHost; }

}  // namespace game
