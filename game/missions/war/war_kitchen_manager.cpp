/*
 * Lets the player take three items and, on a return, hides those already taken. RestoreSceneState
 * infers a pick-up from the briefcase, which may hold the item or something made from it, or from
 * a flag set when the item was used.
 */
#include "game/missions/war/war_kitchen_manager.h"

#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_front_items.h"
#include "game/missions/war/war_names.h"

namespace game {

void WarKitchenManager::Start() {
  WarBaseManager::Start();
  EnterFrontRoom();
}

void WarKitchenManager::RestoreSceneState() {
  if (Flag(PrefsKeysWar::CarrotsUsed) || Holds(War::Carrot)) {
    HideSpriteAndSpot(War::Carrot);
    HideSprite("CarrotShadow");
  }
  // JarAnts counts as the jar too, and AntsUsed takes over once the infirmary's PourAnts has
  // removed it.
  if (Flag(PrefsKeysWar::AntsUsed) || Holds(War::Jar) || Holds(War::JarAnts)) {
    HideSpriteAndSpot(War::Jar);
    HideSprite("JarShadow");
  }
  if (Flag(PrefsKeysWar::TomatoUsed) || Holds(War::Tomato) || Holds(War::HelmetTomato) || Holds(War::HelmetSouce)) {
    HideSpriteAndSpot(War::Tomato);
    HideSprite("TomatoShadow");
  }
}

void WarKitchenManager::PickUpTomato() {
  // The shadow comes first because its check needs a free slot: with one slot left, taking the
  // tomato first would fill it and the shadow would stay behind.
  WarFront::FadeShadowOfPickedItem(War::Tomato);
  PickUpItem(War::Tomato, true);
}

void WarKitchenManager::PickUpJar() {
  WarFront::FadeShadowOfPickedItem(War::Jar);
  PickUpItem(War::Jar, true);
}

void WarKitchenManager::PickUpCarrots() {
  WarFront::FadeShadowOfPickedItem(War::Carrot);
  PickUpItem(War::Carrot, true);
}

void WarKitchenManager::Exit() { LoadScene(WarScenes::WarCamp, SoundFx::FootstepsSnow); }

void WarKitchenManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // In these pairs one item is still lying in the room, and it must be in the briefcase before the
  // item-on-item rules can apply.
  if (Is(c, War::FishingRod, War::Carrot) || Is(c, War::Wood, War::Tomato) || Is(c, War::Helmet, War::Tomato) ||
      Is(c, War::Jar, War::Tomato)) {
    GameShout("pick.up.first");
  } else {
    CombinationFailed();
  }
}

void WarKitchenManager::Describe(eng::TypeBuilder<WarKitchenManager>& t) {
  t.Method("PickUpTomato", &WarKitchenManager::PickUpTomato)
      .Method("PickUpJar", &WarKitchenManager::PickUpJar)
      .Method("PickUpCarrots", &WarKitchenManager::PickUpCarrots)
      .Method("Exit", &WarKitchenManager::Exit);
}

CASEWORK_COMPONENT(WarKitchenManager);

}  // namespace game
