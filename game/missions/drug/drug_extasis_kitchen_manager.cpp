/*
 * Runs a room where the fridge, the cabinet and the tap are toggled by taps and remembered in
 * flags, and where cutting the hose floods the floor. Each toggle reads its flag, plays the change
 * and then flips the flag, so RestoreSceneState can rebuild the same picture later. The flood is
 * saved at once, but the host appears only when the room is next restored. Taking the waters and
 * cutting the hose both ask DrugParty whether the dancer's end has been reached.
 */
#include "game/missions/drug/drug_extasis_kitchen_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/drug_party_state.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

using DrugParty::PartyState;

constexpr const char* kFridgeOpen = "FridgeOpen";
constexpr const char* kFridgeDoor = "FridgeDoor";
// These two are the cabinet's doors. The door that swings on entry is the skeleton at doorObject.
constexpr const char* kDoorOpen = "DoorOpen";
constexpr const char* kDoorClose = "DoorClose";
constexpr const char* kHoseOk = "WaterHoseOk";
constexpr const char* kHoseBroken = "WaterHoseBroken";
constexpr const char* kFlood = "Flood";
constexpr const char* kManKitchen = "ManKitchen";  // its marker is "ManKitchenSpot"
constexpr const char* kManShadow = "ManKitchenShadow";

}  // namespace

void DrugExtasisKitchenManager::Start() {
  DrugBaseManager::Start();
  man = FindSkeleton(manObject);
  tapWater = FindSkeleton(tapWaterObject);
  door = FindSkeleton(doorObject);
  EnterLocationRoom(PrefsKeysDrug::LastScenePlayedParty);
}

void DrugExtasisKitchenManager::Update() { SyncTalk(man); }

bool DrugExtasisKitchenManager::HoseCut() const { return Flag(PrefsKeysDrug::WaterHoseBroken); }

// False as well when no skeleton was found. RestoreSceneState switches him off until the kitchen
// is flooded, so the fridge can still be used during the visit in which the hose is cut.
bool DrugExtasisKitchenManager::ManHere() const { return man && man->gameObject().activeInHierarchy(); }

void DrugExtasisKitchenManager::RestoreSceneState() {
  // The flag is good for one entry: it is read first and cleared right after, so the next entry
  // swings the door again.
  if (!Flag(PrefsKeysDrug::AvoidDoorsEffect)) Play(door, 0, "open", false);
  SetFlag(PrefsKeysDrug::AvoidDoorsEffect, false);
  const PartyState state = DrugParty::State();
  // Music starts only for these two states, and only if it isn't already playing from the other
  // party room.
  if (state == PartyState::Excited) DrugRoomTools::StartMusicIfSilent(MusicFx::ElectronicMusic, kMusicVolume);
  if (state == PartyState::Chill) DrugRoomTools::StartMusicIfSilent(MusicFx::ChillMusic, kMusicVolume);
  if (Flag(PrefsKeysDrug::VacuumUnclogged) || Holds(Drug::Brush)) HideSpriteAndSpot(Drug::Brush);
  if (Flag(PrefsKeysDrug::AluminumFoilUsed) || Holds(Drug::AluminumFoil)) HideSpriteAndSpot(Drug::AluminumFoil);
  if (Flag(PrefsKeysDrug::KitchenFlooded)) {
    // ClickFridge refuses while the host is here, so a shut fridge could never be opened again and
    // the waters inside would be out of reach. This has to come before the fridge flag is read
    // below.
    SetFlag(PrefsKeysDrug::FridgeOpen);  // the host leans on it from now on
  } else {
    SetObjectActive(manObject, false);
    ShowSpot(kManKitchen, false);
    HideSprite(kManShadow);
    HideSprite(kFlood);
  }
  if (Flag(PrefsKeysDrug::CabinetOpen)) {
    // Both hose sprites are in the scene, so the one that doesn't match the flag is hidden.
    HideSprite(HoseCut() ? kHoseOk : kHoseBroken);
    HideSprite(kDoorClose);
  } else {
    HideSprite(kDoorOpen);
    ShowSpot(Drug::WaterHose, false);
    SetObjectActive(Drug::WaterHose, false);
  }
  // A shut fridge hides the waters whether they were taken or not; an open one hides them only
  // when the player holds them.
  if (!Flag(PrefsKeysDrug::FridgeOpen)) {
    HideSpriteAndSpot(Drug::Waters);
    HideSprite(kFridgeOpen);
    SetObjectActive(kFridgeDoor, false);
  } else if (Holds(Drug::Waters)) {
    HideSpriteAndSpot(Drug::Waters);
  }
  // CutHose stops the water but leaves TapWaterOn as it was, so the flag alone can't tell whether
  // water is running.
  if (Flag(PrefsKeysDrug::TapWaterOn) && !HoseCut()) {
    Play(tapWater, 0, "on", true);
  } else {
    Play(tapWater, 0, "off", false);
  }
}

// ---- fridge, cabinet, tap

void DrugExtasisKitchenManager::ClickFridge() {
  // Taps are ignored until the running fade calls back. A second tap would otherwise start the
  // opposite fade over the first.
  if (openingFridge) return;
  if (ManHere()) {
    GameShout("owner.leaning.fridge");
    return;
  }
  openingFridge = true;
  if (Flag(PrefsKeysDrug::FridgeOpen)) {
    PlaySound(SoundFx::DoorMetalClose);
    Tools::FadeOutSprite(kFridgeOpen, Tools::kSpriteFade, [this] { openingFridge = false; });
    // The waters may have been taken already, and then there is nothing to fade.
    if (Sprite(Drug::Waters) && Sprite(Drug::Waters)->activeSelf()) Tools::FadeOutSprite(Drug::Waters);
    ShowSpot(Drug::Waters, false);
    SetObjectActive(kFridgeDoor, false);
  } else {
    PlaySound(SoundFx::DoorMetalOpen);
    RoomLinks::FadeInSprite(kFridgeOpen, "SceneElements", [this] { openingFridge = false; });
    if (!Holds(Drug::Waters)) {
      FadeInSprite(Drug::Waters);
      Tools::SetSpotlightActive(Drug::Waters);
    }
    SetObjectActive(kFridgeDoor, true);
  }
  // Flipped last, because the branches above depend on the old value, but without waiting for the
  // fade. Leaving in the middle of a fade therefore restores the new state.
  SetFlag(PrefsKeysDrug::FridgeOpen, !Flag(PrefsKeysDrug::FridgeOpen));
}

void DrugExtasisKitchenManager::ClickCabinet() {
  // The same guard as the fridge's, with a flag of its own, so the two can move at the same time.
  if (openingCabinet) return;
  openingCabinet = true;
  if (Flag(PrefsKeysDrug::CabinetOpen)) {
    PlaySound(SoundFx::FoldingClose);
    Tools::FadeOutSprite(kDoorOpen, Tools::kSpriteFade, [this] { openingCabinet = false; });
    FadeInSprite(kDoorClose);
    ShowSpot(Drug::WaterHose, false);
    SetObjectActive(Drug::WaterHose, false);
  } else {
    PlaySound(SoundFx::FoldingOpen);
    RoomLinks::FadeInSprite(kDoorOpen, "SceneElements", [this] { openingCabinet = false; });
    Tools::FadeOutSprite(kDoorClose);
    SetObjectActive(Drug::WaterHose, true);
    Tools::SetSpotlightActive(Drug::WaterHose);
    // The hose as it is: whole, or cut.
    if (eng::GameObject* shown = Sprite(HoseCut() ? kHoseBroken : kHoseOk)) {
      // Made active before the fade, since the sprite may have been hidden when the room was
      // restored.
      shown->SetActive(true);
      Tools::FadeInSprite(shown, 0.f);
    }
    // The other sprite is hidden each time the cabinet opens, because the hose may have been cut
    // since the room was set up.
    HideSprite(HoseCut() ? kHoseOk : kHoseBroken);
  }
  SetFlag(PrefsKeysDrug::CabinetOpen, !Flag(PrefsKeysDrug::CabinetOpen));
}

void DrugExtasisKitchenManager::ClickWaterHose() {
  GameShout(HoseCut() ? "hit.water.hose.broken" : "hit.water.hose");
}

void DrugExtasisKitchenManager::ClickFaucet() {
  // Once the hose is cut the tap no longer toggles, so TapWaterOn keeps the value it had at the
  // cut.
  if (HoseCut()) {
    GameShout("hit.water.hose.broken");
    return;
  }
  if (Flag(PrefsKeysDrug::TapWaterOn)) {
    PlaySound(SoundFx::WaterEnd);
    Play(tapWater, 0, "off", false);
  } else {
    PlaySound(SoundFx::WaterStart);
    Play(tapWater, 0, "on", true);
  }
  SetFlag(PrefsKeysDrug::TapWaterOn, !Flag(PrefsKeysDrug::TapWaterOn));
}

void DrugExtasisKitchenManager::ClickFloor() {
  GameShout(Flag(PrefsKeysDrug::KitchenFlooded) ? "hit.kitchen.floor.flooded" : "hit.kitchen.floor");
}

// ---- items

void DrugExtasisKitchenManager::PickupFoil() { PickUpItem(Drug::AluminumFoil, true); }

void DrugExtasisKitchenManager::PickupBrush() { PickUpItem(Drug::Brush, true); }

void DrugExtasisKitchenManager::PickupWaters() {
  PickUpItem(Drug::Waters, true);
  // The remark about progress is given only when the check returns false, with something still
  // left to do.
  if (!DrugParty::CheckExtasisKilled()) GameShout("progress.extasis.kill.water");
}

// ---- the host

void DrugExtasisKitchenManager::ClickMan() {
  TriggerCharacterConversation("Man", "hit.kitchen.man", "kitchen.man.options");
}

void DrugExtasisKitchenManager::ShowManOptions() { RoomLinks::ShowOptions("kitchen.man.options"); }

void DrugExtasisKitchenManager::ExitManConversation() { Play(man, 1, "talk-stop", false); }

void DrugExtasisKitchenManager::ClickDoor() { LoadScene(DrugScenes::DrugExtasisLiving, SoundFx::SaloonDoor); }

// ---- combinations

void DrugExtasisKitchenManager::CutHose() {
  if (HoseCut()) {
    GameShout("water.hose.already.broken");
    return;
  }
  {
    // The braces end the save scope after the three flags, so the fades, sounds and item changes
    // below run outside it.
    Tools::SaveScope save;
    SetFlagAndProgress(PrefsKeysDrug::WaterHoseBroken);
    SetFlag(PrefsKeysDrug::KitchenFlooded);
    SetFlag(PrefsKeysDrug::CutterUsed);
  }
  FadeInSprite(kFlood);
  FadeInSprite(kHoseBroken);
  Tools::FadeOutSprite(kHoseOk);
  PlaySound(SoundFx::ToolClip);
  // The cutter goes once both its jobs are done: the hose, and the remote's screw.
  if (Flag(PrefsKeysDrug::RemoteCoverOff)) RemoveItem(Drug::Cutter);
  // Only the picture and the sound stop here. The flag stays set, which is why other code asks
  // HoseCut before trusting it.
  if (Flag(PrefsKeysDrug::TapWaterOn)) {
    PlaySound(SoundFx::WaterEnd);
    Play(tapWater, 0, "off", false);
  }
  if (!DrugParty::CheckExtasisKilled()) GameShout("progress.extasis.kill.tap.water");
}

// Shared by the flooded floor and the running tap. The dry towel is taken away and the wet one
// added, so the player never ends up with both.
void DrugExtasisKitchenManager::WetTowel() {
  PlaySound(SoundFx::Splash);
  RemoveItem(Drug::Towell);
  RoomLinks::AddItem(Drug::TowellWet, true, true, false);
}

void DrugExtasisKitchenManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, Drug::Cutter, Drug::WaterHose)) {
    CutHose();
  } else if (Is(c, Drug::Waters, Drug::Fridge)) {
    GameShout("use.waters.on.fridge");
  } else if (Is(c, Drug::Waters, Drug::Faucet)) {
    GameShout("use.waters.on.sink");
  } else if (Is(c, Drug::TowellWet, Drug::Faucet) || Is(c, Drug::TowellWet, Drug::Floor)) {
    GameShout("already.wet");
  } else if (Is(c, Drug::Towell, Drug::Floor)) {
    // A dry floor can't wet the towel, so the pair counts only after the flood.
    if (Flag(PrefsKeysDrug::KitchenFlooded)) {
      WetTowel();
    } else {
      CombinationFailed();
    }
  } else if (Is(c, Drug::Towell, Drug::Faucet)) {
    // Asked before the tap's flag. If the tap was running when the hose was cut, TapWaterOn is
    // still true, and testing it first would wet the towel from a dead tap.
    if (HoseCut()) {
      GameShout("water.hose.broken");
    } else if (Flag(PrefsKeysDrug::TapWaterOn)) {
      WetTowel();
    } else {
      GameShout("faucet.off");
    }
  } else {
    CombinationFailed();
  }
}

void DrugExtasisKitchenManager::Describe(eng::TypeBuilder<DrugExtasisKitchenManager>& t) {
  using M = DrugExtasisKitchenManager;
  // Scene data and handlers are bound by these strings, so renaming one here also means changing
  // whatever refers to it. CutHose and WetTowel are not listed, as DoCombination calls them
  // directly.
  t.Field("manObject", &M::manObject)
      .Field("tapWaterObject", &M::tapWaterObject)
      .Field("doorObject", &M::doorObject)
      .Method("ClickFridge", &M::ClickFridge)
      .Method("ClickCabinet", &M::ClickCabinet)
      .Method("ClickWaterHose", &M::ClickWaterHose)
      .Method("ClickFaucet", &M::ClickFaucet)
      .Method("ClickFloor", &M::ClickFloor)
      .Method("PickupFoil", &M::PickupFoil)
      .Method("PickupBrush", &M::PickupBrush)
      .Method("PickupWaters", &M::PickupWaters)
      .Method("ClickMan", &M::ClickMan)
      .Method("ClickDoor", &M::ClickDoor)
      .Method("ShowManOptions", &M::ShowManOptions)
      .Method("ExitManConversation", &M::ExitManConversation);
}

CASEWORK_COMPONENT(DrugExtasisKitchenManager);

}  // namespace game
