/*
 * Runs a room with one item and one exit: Start enters it as a front room, and the restore step
 * keeps a necklace already taken from showing again.
 */
#include "game/missions/war/war_beach_manager.h"

#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/state/tools_state.h"

namespace game {

void WarBeachManager::Start() {
  WarBaseManager::Start();
  EnterFrontRoom();
}

void WarBeachManager::RestoreSceneState() {
  // Given to the widow, it is gone from the sand too.
  if (Holds(War::MilitaryNecklace) || Tools::ContainsProgressPref(PrefsKeysWar::MilitaryNecklaceUsed)) {
    // Sprite and tap spot go together, so the necklace cannot be taken a second time.
    HideSpriteAndSpot(War::MilitaryNecklace);
  }
}

void WarBeachManager::PickUpNecklace() { PickUpItem(War::MilitaryNecklace, true); }
void WarBeachManager::Exit() { LoadScene(WarScenes::WarBridge, SoundFx::FootstepsSnow); }

void WarBeachManager::Describe(eng::TypeBuilder<WarBeachManager>& t) {
  t.Method("PickUpNecklace", &WarBeachManager::PickUpNecklace).Method("Exit", &WarBeachManager::Exit);
}

CASEWORK_COMPONENT(WarBeachManager);

}  // namespace game
