/*
 * Runs the street room, where the only action is tapping the house door. Start hides the HUD icons
 * and puts an unfinished tutorial back to step 1. House then either comments on the door or loads
 * the boy's room.
 */
#include "game/missions/monster/monster_doors_manager.h"

#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/missions/monster/monster_case.h"
#include "game/missions/monster/monster_names.h"
#include "game/missions/monster/monster_tutorial.h"
#include "game/missions/monster/prefs_keys_monster.h"
#include "game/scene/scene_transition.h"
#include "game/state/prefs_keys.h"
#include "game/state/scenes.h"
#include "game/state/tools_state.h"

namespace game {

void MonsterDoorsManager::Start() {
  MonsterBaseManager::Start();
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  // The entrance keeps both resume keys in the mission's own scope.
  EnterRoom({PrefsKeys::LastScenePlayedGlobal});
  // The tutorial always starts over at the door.
  if (!Tools::GetPrefBool(PrefsKeysMonster::TutorialStop)) MonsterTutorial::Resume(1);
}

// With DoorEntered unset and no tutorial showing, the tap saves the flag, comments and stays; the
// next one enters. While the tutorial shows, the first tap enters and leaves the flag unset.
void MonsterDoorsManager::House() {
  HUD* hud = HUD::Instance();
  const bool tutorialShowing = hud && hud->IsTutorialShowing();
  if (Flag(PrefsKeysMonster::DoorEntered) || tutorialShowing) {
    if (hud) hud->ClickEmpty();
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
    if (hud) hud->UpdateTutorial();
    Tools::LoadScene(MonsterScenes::MonsterRoom, SoundFx::WoodDoorOpen);
    return;
  }
  SetFlag(PrefsKeysMonster::DoorEntered);
  GameShout("door.entered.first.comment");
}

void MonsterDoorsManager::Describe(eng::TypeBuilder<MonsterDoorsManager>& t) {
  t.Method("House", &MonsterDoorsManager::House);
}

CASEWORK_COMPONENT(MonsterDoorsManager);

}  // namespace game
