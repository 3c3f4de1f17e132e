/*
 * Lets the player question the prisoner, open the ammunition box and collect the rod, helmet and
 * shovel, with progress kept in saved flags and in what the briefcase holds. RestoreSceneState
 * turns that state back into sprites and tap spots, so a handler that changes a flag has to agree
 * with the checks made there. Giving War::Serum to the prisoner sets EnemyFrecuencyFound, which
 * changes his reply here and is also what WarRadioManager::ClickRadio waits for.
 */
#include "game/missions/war/war_prisoner_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_front_items.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"

namespace game {

void WarPrisonerManager::Start() {
  WarBaseManager::Start();
  // The skeleton is looked up before the room is entered, so prisoner is already filled in for
  // whatever runs from there on.
  prisoner = FindSkeleton(prisonerObject);
  EnterFrontRoom();
}

void WarPrisonerManager::Update() { SyncTalk(prisoner); }

void WarPrisonerManager::RestoreSceneState() {
  Play(prisoner, 0, "idle-1", true);
  // The rod counts as taken in three forms: bare, baited with the carrot, or already spent.
  // FishingRodUsed covers the last, because the radio room removes the baited rod from the
  // briefcase when it sets that flag.
  if (Holds(War::FishingRod) || Holds(War::FishingRodCarrot) || Flag(PrefsKeysWar::FishingRodUsed)) {
    HideSpriteAndSpot(War::FishingRod);
  }
  if (Flag(PrefsKeysWar::AnthillOpen) || Holds(War::Shovel)) {
    HideSpriteAndSpot(War::Shovel);
    HideSprite("ShovelShadow");
  }
  // The helmet can change contents after it is picked up, so each filled form must hide the
  // original too. Without these checks a second helmet would appear here.
  if (Holds(War::Helmet) || Holds(War::HelmetSouce) || Holds(War::HelmetTomato) || Flag(PrefsKeysWar::TomatoUsed)) {
    HideSpriteAndSpot(War::Helmet);
  }
  // Both box sprites belong to the scene, and the one that does not match the saved state is
  // hidden.
  HideSprite(Flag(PrefsKeysWar::AmmoBoxOpened) ? "BoxClose" : "BoxOpen");
}

void WarPrisonerManager::ClickPrisoner() {
  if (Flag(PrefsKeysWar::EnemyFrecuencyFound)) {
    RoomLinks::ShowDialog("prisoner.thanks");
  } else {
    TriggerCharacterConversation(War::Prisoner, "hit.prisoner", "prisoner.options");
  }
}

void WarPrisonerManager::ShowPrisonerOptions() { RoomLinks::ShowOptions("prisoner.options"); }
// Track 1 carries the end of the talk, while the looping idle stays on track 0.
void WarPrisonerManager::ExitPrisonerConversation() { Play(prisoner, 1, "talk-stop", false); }
void WarPrisonerManager::GaveMorphineSuccess() { Play(prisoner, 1, "talk-stop", false); }

void WarPrisonerManager::ClickBox() {
  // A closed box leads to its close-up. With the box open, a shell is handed out only while none
  // is held and BulletUsed is clear; either condition on its own leads to the refusal.
  if (!Flag(PrefsKeysWar::AmmoBoxOpened)) {
    LoadScene(WarScenes::WarBoxZoom);
  } else if (Flag(PrefsKeysWar::BulletUsed) || Holds(War::Bullet)) {
    GameShout("no.need.bullets");
  } else {
    GiveItem(War::Bullet);
  }
}

void WarPrisonerManager::PickUpFishingRod() { PickUpItem(War::FishingRod, true); }
void WarPrisonerManager::PickUpHelmet() { PickUpItem(War::Helmet, true); }

void WarPrisonerManager::PickUpShovel() {
  // The shadow is a separate sprite from the shovel, so it needs its own fade; on later visits
  // RestoreSceneState hides both.
  WarFront::FadeShadowOfPickedItem(War::Shovel);
  PickUpItem(War::Shovel, true);
}

void WarPrisonerManager::Tent() { LoadScene(WarScenes::WarInfirmary, SoundFx::FootstepsSnow); }
void WarPrisonerManager::Right() { LoadScene(WarScenes::WarBridge, SoundFx::FootstepsSnow); }
void WarPrisonerManager::Left() { LoadScene(WarScenes::WarCamp, SoundFx::FootstepsSnow); }

void WarPrisonerManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, War::Prisoner, War::Serum)) {
    // This flag moves ClickPrisoner from the questions to the thanks.
    SetFlagAndProgress(PrefsKeysWar::EnemyFrecuencyFound);
    RemoveItem(War::Serum);
    RoomLinks::ShowDialog("prisoner.give.morphine");
  } else if (Is(c, War::Carrot, War::FishingRod) || Is(c, War::Tomato, War::Helmet)) {
    GameShout("pick.up.first");
  } else if (Is(c, War::Wood, War::Helmet)) {
    GameShout("use.wood.on.empty.helmet");
  } else if (Is(c, War::Prisoner, War::HelmetSouce)) {
    GameShout("use.souce.on.prisoner");
  } else {
    CombinationFailed();
  }
}

void WarPrisonerManager::Describe(eng::TypeBuilder<WarPrisonerManager>& t) {
  t.Field("prisonerObject", &WarPrisonerManager::prisonerObject)
      .Method("ClickPrisoner", &WarPrisonerManager::ClickPrisoner)
      .Method("ClickBox", &WarPrisonerManager::ClickBox)
      .Method("PickUpFishingRod", &WarPrisonerManager::PickUpFishingRod)
      .Method("PickUpHelmet", &WarPrisonerManager::PickUpHelmet)
      .Method("PickUpShovel", &WarPrisonerManager::PickUpShovel)
      .Method("Tent", &WarPrisonerManager::Tent)
      .Method("Right", &WarPrisonerManager::Right)
      .Method("Left", &WarPrisonerManager::Left)
      .Method("ShowPrisonerOptions", &WarPrisonerManager::ShowPrisonerOptions)
      .Method("ExitPrisonerConversation", &WarPrisonerManager::ExitPrisonerConversation)
      .Method("GaveMorphineSuccess", &WarPrisonerManager::GaveMorphineSuccess);
}

CASEWORK_COMPONENT(WarPrisonerManager);

}  // namespace game
