/*
 * Plays the machine's start-up and then sends the player into the case. Start reads the current
 * mission, sets the animations and starts a timed coroutine, which ends in EndAnimation. That
 * checks that the case can be entered before it wipes the case's saved state and loads the first
 * room; otherwise it returns to the carousel. Describe also exposes these steps by name.
 */
#include "game/flow/machine_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/flow/mission_utils.h"
#include "game/hud/hud.h"
#include "game/localization/localization_manager.h"
#include "game/scene/scene_transition.h"
#include "game/state/cases.h"
#include "game/state/scenes.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(MachineManager);

void MachineManager::Describe(eng::TypeBuilder<MachineManager>& t) {
  t.Method("RestoreSceneState", &MachineManager::RestoreSceneState)
      .Method("EndAnimation", &MachineManager::EndAnimation)
      .Method("Exit", &MachineManager::Exit);
}

std::string MachineManager::CharacterAnimationOf(std::string_view m) {
  const CaseRecord* record = Cases::Find(m);
  // An unknown mission gives empty text, which RestoreSceneState takes as nothing to play.
  return record ? record->machineAnimation : std::string();
}

std::string MachineManager::FirstRoomOf(std::string_view m) { return Scenes::FirstOf(m); }

void MachineManager::Awake() {
  auto skeleton = [this](std::string_view name) -> eng::SkeletonAnimation* {
    eng::GameObject* o = world().Find(name);
    // A missing object or component becomes null, and the code that plays animations checks for
    // that.
    return o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
  };
  scientist = skeleton("Scientist");
  machine = skeleton("Machine");
  characters = skeleton("Characters");
}

void MachineManager::Start() {
  HUD::DestroyIfExists();
  mission = Tools::GetCurrentMission();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::MachineIntro);
  for (eng::SkeletonAnimation* figure : {machine, scientist}) {
    if (!figure) continue;
    // The order matters: SetAnimation replaces what is on the track, while AddAnimation queues the
    // idle loop behind it. Swapped, the idle loop would be thrown away.
    figure->SetAnimation(0, "turn-on", false);
    figure->AddAnimation(0, "idle", true);
  }
  // Depends on the mission read above to pick the client's animation.
  RestoreSceneState();
  StartRoutine(EndAfterMachine());
}

void MachineManager::RestoreSceneState() {
  const std::string anim = CharacterAnimationOf(mission);
  if (characters && !anim.empty()) characters->SetAnimation(0, anim, true);
}

eng::Routine MachineManager::EndAfterMachine() {
  co_await eng::WaitSeconds(kMachineSeconds);
  EndAnimation();
}

void MachineManager::EndAnimation() {
  const std::string room = FirstRoomOf(mission);
  // Tested before anything is deleted, because the wipe below cannot be undone.
  if (room.empty() || !MissionUtils::IsPlayable(mission)) {
    // Nothing to send the player into: the case's state stays as it is, and the carousel is
    // where the player can choose again.
    eng::log::Error("The machine has no first scene for ", mission, "; back to the carousel");
    Tools::LoadScene("Carrousel", kFade, SoundFx::None);
    return;
  }
  // Every case begins from an empty scope, first time, restart or replay alike.
  Tools::DeleteAllMissionPrefs(mission);
  // The case's texts are loaded before its room is requested.
  LocalizationManager::Reload(mission);
  Tools::LoadScene(room, kFade, SoundFx::None);
}

void MachineManager::Exit() { Tools::LoadScene("Menu", kFade, SoundFx::None); }

}  // namespace game
