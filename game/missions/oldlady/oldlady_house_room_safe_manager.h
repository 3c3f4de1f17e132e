#pragma once
// The old woman's safe: a six-digit keypad that opens with her wedding date, written as day,
// month and year in one of four orders. It takes no digit before the three clues (the
// negative, the invitation, Belvina's story) are known. A wrong code clears at once and the
// keypad stays locked for 0.75 s while the display says so. The code typed so far is never
// saved: every visit starts empty. Leaving the open safe ends the case.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/oldlady/oldlady_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
class Text;
}

namespace game {

class OldLadyHouseRoomSafeManager : public OldLadyBaseManager {
 public:
  static constexpr size_t kCodeLength = 6;
  static constexpr std::array<std::string_view, 4> kAcceptedCodes{"120538", "051238", "380512", "381205"};
  static constexpr const char* kEmptyDisplay = "- - - - - -";
  static constexpr float kInvalidShowDelay = 0.25f;
  static constexpr float kInvalidLock = 0.5f;

  std::string statusTextPath = "KeyPad/Display";  // scene data
  eng::Text* statusText = nullptr;
  std::string code;

  static bool IsAccepted(std::string_view code);

  void Start() override;
  void RestoreSceneState() override;

  // A digit key, 0 to 9.
  void ClickNum(int n);
  void Exit();

  static void Describe(eng::TypeBuilder<OldLadyHouseRoomSafeManager>& t);

 private:
  void Display(const std::string& text);
  void Open();
  eng::Routine Invalid();
  InputLock invalidLock_;
};

}  // namespace game
