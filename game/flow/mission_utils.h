#pragma once
// The unlocking rules shared by the menu, the carousel, the interview and the game controller.
#include <string>
#include <string_view>

namespace game {

struct MissionUtils {
  static bool IsMissionUnlocked(std::string_view mission);
  static void UnlockMission(std::string_view mission);
  // Every mission up to and including `mission`, in carousel order; an unknown name unlocks all.
  static void UnlockMissionsToTarget(std::string_view mission);
  // "SuccessProcessed" in the mission's own scope.
  static bool IsFinished(std::string_view mission);
  // The case can be started: it is registered and its first scene is in the data. A case still
  // without its rooms shows as coming soon.
  static bool IsPlayable(std::string_view mission);
  // The first case for an empty name; the following mission; the last one returns itself.
  static std::string GetNextMission(std::string_view mission);
  // Position in the carousel list; -1 for a name that is not a mission.
  static int IndexOf(std::string_view mission);
};

}  // namespace game
