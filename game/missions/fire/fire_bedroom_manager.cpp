/*
 * Rebuilds the bedroom from stored flags on entry and changes it live as the player acts. Two
 * items are held back: the clock cannot be taken before ThermalKeyOn is set, and the flashlight
 * appears only after the fork has forced the drawer. Each live change has its counterpart in
 * RestoreSceneState, so a change to one side must be made on the other as well, or the room looks
 * different after leaving and coming back.
 */
#include "game/missions/fire/fire_bedroom_manager.h"

#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"

namespace game {

void FireBedroomManager::Start() {
  FireBaseManager::Start();
  EnterRoom();
}

// The time may be a sprite, which is set faded out, or some other object, which is switched off;
// with an empty name nothing is done.
void FireBedroomManager::HideTime() const {
  if (time.empty()) return;
  if (eng::GameObject* o = Sprite(time)) {
    Tools::InitSpriteFadedOut(o);
  } else if (eng::GameObject* any = world().Find(time)) {
    any->SetActive(false);
  }
}

void FireBedroomManager::RestoreSceneState() {
  // The flashlight is left out of this list because whether it can be seen depends on the drawer,
  // handled below.
  for (const char* item : {Fire::ThreeDGlasses, Fire::Zippo, Fire::Clock}) InitPickableObject(item);
  // The clock counts as taken while it is held and also after it was laid on the evidence table,
  // when only the flag still tells. Its shadow and the shown time go with it.
  if (Flag(PrefsKeysFire::ClockUsed) || Holds(Fire::Clock)) {
    HideSpriteAndSpot(Fire::Clock);
    HideSprite(FireSprites::ClockShadow);
    HideTime();
  }
  // Without power the clock stays in its place but shows no time.
  if (!Flag(PrefsKeysFire::ThermalKeyOn)) HideTime();
  if (Flag(PrefsKeysFire::DrawerOpen)) {
    InitPickableObject(Fire::Flashlight);
  } else {
    // While the drawer is shut, the flashlight, its tap spot and the picture of the open drawer
    // are all hidden; forcing the drawer brings back the same three.
    HideSpriteAndSpot(Fire::Flashlight);
    HideSprite(FireSprites::DrawerOpen);
  }
}

void FireBedroomManager::ClickClock() {
  if (!Flag(PrefsKeysFire::ThermalKeyOn)) {
    GameShout("clock.no.electricity");
    return;
  }
  // Both tests are needed: a clock laid on the table is no longer held, but its flag is set.
  if (Holds(Fire::Clock) || Flag(PrefsKeysFire::ClockUsed)) return;
  // The item is added directly here, so the fading of the sprites and the removal of the tap spot
  // follow by hand.
  RoomLinks::AddItem(Fire::Clock, true, true);
  Tools::FadeOutSprite(FireSprites::ClockShadow);
  // The clock itself goes too: left standing it could be taken a second time.
  Tools::FadeOutSprite(Fire::Clock);
  HideTime();
  GameShout("clock.electricity");
  ShowSpot(Fire::Clock, false);
}

void FireBedroomManager::PickupLighter() { PickUpItem(Fire::Zippo, true); }
void FireBedroomManager::PickupFlashlight() { PickUpItem(Fire::Flashlight, true); }
void FireBedroomManager::PickupGlasses() { PickUpItem(Fire::ThreeDGlasses, true); }

void FireBedroomManager::ClickDrawer() { GameShout(Flag(PrefsKeysFire::DrawerOpen) ? "drawer.open" : "drawer.stuck"); }

void FireBedroomManager::ToBathroom() { LoadScene(FireScenes::FireBathroom, SoundFx::Footsteps); }
void FireBedroomManager::ToLiving() { LoadScene(FireScenes::FireLiving, SoundFx::Footsteps); }

void FireBedroomManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, Fire::Fork, Fire::Drawer)) {
    // This is tested before the fork is removed, so using it on an open drawer does not cost the
    // player the item.
    if (Flag(PrefsKeysFire::DrawerOpen)) {
      GameShout("drawer.open");
      return;
    }
    RemoveItem(Fire::Fork);
    // Opening the drawer counts as progress, while the fork's own flag is set without it.
    SetFlagAndProgress(PrefsKeysFire::DrawerOpen);
    SetFlag(PrefsKeysFire::ForkUsed);
    Tools::FadeInSprite(FireSprites::DrawerOpen, "SceneElements");
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::DrawerForced, 0.5f);
    Tools::FadeInSprite(Fire::Flashlight, "Items");
    // The spot is switched on as well, since RestoreSceneState hid it along with the sprite while
    // the drawer was shut.
    ShowSpot(Fire::Flashlight, true);
  } else if (Is(c, Fire::NailClippers, Fire::Drawer)) {
    GameShout("use.nail.clippers.on.drawer");
  } else {
    CombinationFailed();
  }
}

void FireBedroomManager::Describe(eng::TypeBuilder<FireBedroomManager>& t) {
  DescribeFireBase(t);
  t.Field("time", &FireBedroomManager::time)
      .Method("ClickClock", &FireBedroomManager::ClickClock)
      .Method("PickupLighter", &FireBedroomManager::PickupLighter)
      .Method("PickupFlashlight", &FireBedroomManager::PickupFlashlight)
      .Method("PickupGlasses", &FireBedroomManager::PickupGlasses)
      .Method("ClickDrawer", &FireBedroomManager::ClickDrawer)
      .Method("ToBathroom", &FireBedroomManager::ToBathroom)
      .Method("ToLiving", &FireBedroomManager::ToLiving);
}

CASEWORK_COMPONENT(FireBedroomManager);

}  // namespace game
