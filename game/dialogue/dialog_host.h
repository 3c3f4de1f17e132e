#pragma once
// What the dialogue presenter asks of the game around it: the HUD's corner text, the scene's
// back button, the pointer cursor, whether the inventory or the time-passed screen is up, and
// the voice-overs of the sound manager.
//
// The HUD derives from DialogHost and installs itself with SetDialogHost(this) when it becomes
// the one HUD, and SetDialogHost(nullptr) when it goes. Until then every operation does
// nothing and every question gets the answer of a closed, idle HUD; voice-overs still play
// through the SoundsManager.
#include <optional>
#include <string>
#include <vector>

namespace game {

class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // ---- HUD
  virtual void CleanCornerText() {}
  virtual bool IsInventoryShowing() const { return false; }   // opening or open
  virtual bool IsShowingTimePassed() const { return false; }  // the time-passed screen
  // ---- the scene's back button
  virtual void HideBackButton() {}
  virtual void ShowBackButton() {}
  // ---- the pointer cursor
  virtual void SetCursorDefault() {}
  virtual void SetCursorOver() {}

  // ---- voice-overs; by default through the SoundsManager
  // Plays one of `voices` at random from the current mission's voice folder. The clip's length
  // in seconds, or nullopt when nothing plays (no voices, or no such clip).
  virtual std::optional<double> PlayVoiceOver(const std::vector<std::string>& voices);
  virtual void DestroyAllVoiceOvers();
};

// The host in charge; nullptr puts the idle default back.
void SetDialogHost(DialogHost* host);
// Never null.
DialogHost& GetDialogHost();

}  // namespace game
