/*
 * Answers which cases are unlocked, finished and startable, and which one follows which. It keeps
 * no state of its own: unlocking lives in global keys, finishing in the mission's own scope, and
 * the order is that of Tools::GetAllMissions, read afresh by each method that needs it.
 */
#include "game/flow/mission_utils.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/state/cases.h"
#include "game/state/scenes.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

bool MissionUtils::IsMissionUnlocked(std::string_view mission) {
  return Tools::GetPrefGlobalBool(PrefsKeys::Unlocked(mission), false);
}

void MissionUtils::UnlockMission(std::string_view mission) { Tools::SetPrefGlobalBool(PrefsKeys::Unlocked(mission), true); }

void MissionUtils::UnlockMissionsToTarget(std::string_view mission) {
  Tools::SaveScope batch;
  for (const std::string& m : Tools::GetAllMissions()) {
    // Unlocking comes before the comparison so that the target is included: in A, B, C with target
    // B, A and B open and C keeps its state.
    UnlockMission(m);
    if (m == mission) return;
  }
}

bool MissionUtils::IsFinished(std::string_view mission) {
  return Tools::GetPrefBool(mission, PrefsKeys::SuccessProcessed, false);
}

bool MissionUtils::IsPlayable(std::string_view mission) {
  const std::string first = Scenes::FirstOf(mission);
  if (first.empty() || !HasGameEngine()) return false;
  const eng::Resources* resources = GameEngine().world().resources();
  return resources && resources->Exists("Scenes/" + first, ".json");
}

std::string MissionUtils::GetNextMission(std::string_view mission) {
  if (mission.empty()) return Cases::FirstName();
  const StringList all = Tools::GetAllMissions();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] != mission) continue;
    // In a list of three, index 0 gives index 1 but index 2 gives itself, so a caller needs
    // IsFinished to learn that no case is left.
    return i + 1 < all.size() ? all[i + 1] : all[i];
  }
  // Callers pass mission names only; anything else starts the game from its first case.
  return Cases::FirstName();
}

int MissionUtils::IndexOf(std::string_view mission) {
  const StringList all = Tools::GetAllMissions();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == mission) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game
