/*
 * Carries the soldier through two flags, SouceUsed and AntsUsed, until the medic swaps the bag and
 * SerumFull is set. Combinations set the first two, the medic's menu is filtered by them, and
 * MedicChangeSerum leads to Middle, which sets the third and lets ClickSerum hand out the item.
 * RestoreSceneState rebuilds bag, blood and ants from the same flags, so a new stage has to be
 * reflected there as well.
 */
#include "game/missions/war/war_infirmary_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"

namespace game {
namespace {
constexpr const char* kFullBag = "FullBag";
constexpr const char* kEmptyBag = "EmptyBag";
constexpr const char* kCables = "Cables";
constexpr const char* kSerumBag = "SerumBag";
}  // namespace

void WarinfirmaryManager::ShowBagAtOnce() const {
  if (eng::GameObject* full = Sprite(kFullBag)) {
    // The object may be inactive, so it is switched on first; a fade time of 0 then shows it
    // without a visible transition.
    full->SetActive(true);
    Tools::FadeInSprite(full, 0.f);
  }
}

void WarinfirmaryManager::Start() {
  WarBaseManager::Start();
  medic = FindSkeleton(medicObject);
  soldier = FindSkeleton(soldierObject);
  EnterFrontRoom();
}

void WarinfirmaryManager::Update() { SyncTalk(medic); }

void WarinfirmaryManager::OnDestroy() {
  // The room can go before EndLookLater has finished, and this then lets go of the lock taken in
  // PourAnts.
  lookLock_.Release();
  WarBaseManager::OnDestroy();
}

void WarinfirmaryManager::RestoreSceneState() {
  RunGenericIdle(medic, 2, 0);
  Play(soldier, 0, "idle", true);
  Play(soldier, 1, Flag(PrefsKeysWar::SouceUsed) ? "blood-in" : "blood-out", false, true);
  if (Flag(PrefsKeysWar::EnemyFrecuencyFound) || Holds(War::Serum)) {
    HideSprite(kFullBag);
    HideSprite(kEmptyBag);
    HideSprite(kCables);
    Deactivate(kSerumBag);
    ShowSpot(kSerumBag, false);
  } else {
    // One bag is left hanging: the full one after the swap, the empty one before it.
    HideSprite(Flag(PrefsKeysWar::SerumFull) ? kEmptyBag : kFullBag);
  }
  // The ants belong to the time between PourAnts and the bag swap. Middle clears their track, so a
  // later return to the room must not start them again.
  if (Flag(PrefsKeysWar::SouceUsed) && Flag(PrefsKeysWar::AntsUsed) && !Holds(War::Serum) &&
      !Flag(PrefsKeysWar::SerumFull)) {
    Play(soldier, kAntsTrack, "ants", true);
  }
}

void WarinfirmaryManager::ClickSoldier() {
  GameShout(Flag(PrefsKeysWar::SouceUsed) ? "hit.soldier.infirmary.injured" : "hit.soldier.infirmary");
}

void WarinfirmaryManager::ClickMedic() {
  // SerumFull is tested first, so tapping the medic after the swap can't bring back the menu.
  if (Flag(PrefsKeysWar::SerumFull)) {
    GameShout("leave.him.alone");
  } else if (Flag(PrefsKeysWar::CharacterTalkedMedic)) {
    ShowMedicOptions();
  } else {
    SetFlag(PrefsKeysWar::CharacterTalkedMedic);
    RoomLinks::ShowDialog("hit.medic");
  }
}

std::vector<std::string> WarinfirmaryManager::RemovedMedicOptions(bool souceUsed, bool antsUsed) {
  // Exactly one of the choices 3 to 6 stays: the one that fits the soldier's wound.
  const int kept = souceUsed ? (antsUsed ? 6 : 4) : (antsUsed ? 5 : 3);
  std::vector<std::string> removed;
  for (int i = 3; i <= 6; ++i) {
    if (i != kept) removed.push_back("medic.options." + std::to_string(i));
  }
  return removed;
}

void WarinfirmaryManager::ShowMedicOptions() {
  DialogController* presenter = DialogController::Find(world());
  if (!presenter) return;
  presenter->ShowOptions("medic.options",
                         RemovedMedicOptions(Flag(PrefsKeysWar::SouceUsed), Flag(PrefsKeysWar::AntsUsed)));
}

void WarinfirmaryManager::ExitMedicConversation() { Play(medic, 1, "talk-stop", false); }

void WarinfirmaryManager::MedicChangeSerum() {
  // With a HUD the swap runs as a callback of its time-passed screen; without one Middle is called
  // directly, so the swap does not depend on the HUD being there.
  if (HUD* hud = HUD::Instance()) {
    hud->ShowTimePassed("", [this] { Middle(); }, [this] { End(); }, kTimePassedText, &gameObject());
  } else {
    Middle();
  }
  ExitMedicConversation();
}

void WarinfirmaryManager::Middle() {
  SetFlagAndProgress(PrefsKeysWar::SerumFull);
  ShowBagAtOnce();
  HideSprite(kEmptyBag);
  // Clears the ants' track alone, so the idle on track 0 and the blood on track 1 are left as they
  // are.
  if (soldier) soldier->state().ClearTrack(kAntsTrack);
}

void WarinfirmaryManager::ClickSerum() {
  if (!Flag(PrefsKeysWar::SerumFull)) {
    GameShout("hit.empty.bag.serum");
    return;
  }
  // A full briefcase keeps the bag hanging where it is, to be taken later.
  if (!GiveItem(War::Serum)) return;
  Tools::FadeOutSprite(kFullBag);
  Tools::FadeOutSprite(kCables);
  Deactivate(kSerumBag);
  ShowSpot(kSerumBag, false);
}

void WarinfirmaryManager::EndLook() {
  lookLock_.Release();
  Play(medic, 1, "look-end", false);
}

eng::Routine WarinfirmaryManager::EndLookLater() {
  co_await eng::WaitSeconds(kLookTime);
  EndLook();
}

void WarinfirmaryManager::MiddleCallback() {
  ShowBagAtOnce();
}

void WarinfirmaryManager::EndCallback() { GameShout("hit.full.bag.serum"); }

void WarinfirmaryManager::Exit() { LoadScene(WarScenes::WarPrisoner, SoundFx::FootstepsSnow); }

void WarinfirmaryManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // Uncrushed tomatoes are refused in both forms. The item that works, HelmetSouce, comes from
  // using the wood on HelmetTomato.
  if (Is(c, War::Soldier, War::Tomato) || Is(c, War::Soldier, War::HelmetTomato)) {
    GameShout("should.crush.tomatoes.first");
  } else if (Is(c, War::Soldier, War::HelmetSouce)) {
    PourSauce();
  } else if (Is(c, War::Soldier, War::Jar)) {
    GameShout("jar.empty");
  } else if (Is(c, War::Soldier, War::JarAnts)) {
    PourAnts();
  } else {
    CombinationFailed();
  }
}

void WarinfirmaryManager::PourSauce() {
  PlaySound(SoundFx::TomatoSouce);
  RemoveItem(War::HelmetSouce);
  SetFlagAndProgress(PrefsKeysWar::SouceUsed);
  // The same clip RestoreSceneState picks once SouceUsed is set, so a return shows the wound as it
  // was left.
  Play(soldier, 1, "blood-in", false);
}

void WarinfirmaryManager::PourAnts() {
  if (!Flag(PrefsKeysWar::SouceUsed)) {
    GameShout("should.use.souse.first");
    return;
  }
  PlaySound(SoundFx::ManPain);
  RemoveItem(War::JarAnts);
  SetFlagAndProgress(PrefsKeysWar::AntsUsed);
  GameShout("soldier.comment.ants");
  // Held until EndLook, which EndLookLater calls after kLookTime, 3 seconds, so the player can't
  // act while the medic looks.
  lookLock_.Hold();
  Play(soldier, kAntsTrack, "ants", true);
  StartRoutine(EndLookLater());
  Play(medic, 1, "look-start", false);
}

void WarinfirmaryManager::Describe(eng::TypeBuilder<WarinfirmaryManager>& t) {
  t.Field("medicObject", &WarinfirmaryManager::medicObject)
      .Field("soldierObject", &WarinfirmaryManager::soldierObject)
      .Method("ClickSoldier", &WarinfirmaryManager::ClickSoldier)
      .Method("ClickMedic", &WarinfirmaryManager::ClickMedic)
      .Method("ClickSerum", &WarinfirmaryManager::ClickSerum)
      .Method("Exit", &WarinfirmaryManager::Exit)
      .Method("ShowMedicOptions", &WarinfirmaryManager::ShowMedicOptions)
      .Method("ExitMedicConversation", &WarinfirmaryManager::ExitMedicConversation)
      .Method("MedicChangeSerum", &WarinfirmaryManager::MedicChangeSerum)
      .Method("Middle", &WarinfirmaryManager::Middle)
      .Method("End", &WarinfirmaryManager::End)
      .Method("EndLook", &WarinfirmaryManager::EndLook)
      .Method("MiddleCallback", &WarinfirmaryManager::MiddleCallback)
      .Method("EndCallback", &WarinfirmaryManager::EndCallback);
}

CASEWORK_COMPONENT(WarinfirmaryManager);

}  // namespace game
