/*
 * Provides the tablecloth, the pennant and the water that other rooms need. Whether the cloth and
 * pennant are still here is worked out from the briefcase and from flags, some of them set in the
 * tailor's shop and on the mast, because both pieces end up in the flag. RestoreSceneState uses
 * those answers for the picture, and ClickTable uses the cloth's to refuse a second one. The metal
 * box can be opened and shut freely, and its saved flag decides whether a bucket can be filled.
 */
#include "game/missions/war/war_street_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/tools_visual.h"

namespace game {

void WarStreetManager::Start() {
  WarBaseManager::Start();
  pennants = FindSkeleton(pennantsObject);
  EnterAdmissionRoom();
}

bool WarStreetManager::ClothTaken() {
  // Follows the cloth through every later form: held, lying on the machine, sewn, on the mast, or
  // part of the burnt flag. For example, sewing clears ClothOnMachine but sets FlagDone, and
  // collecting the flag clears FlagDone but puts War::Flag in the briefcase, so the answer stays
  // true throughout.
  return Holds(War::Tablecloth) || Holds(War::Flag) || Holds(War::FlagBeam) || Flag(PrefsKeysWar::FlagUsed) ||
         Flag(PrefsKeysWar::FlagDone) || Flag(PrefsKeysWar::ClothOnMachine);
}

bool WarStreetManager::PennantTaken() {
  // Same idea as ClothTaken, with PennantPicked added, which is set when the pennant is hooked
  // down.
  return Holds(War::Pennant) || Holds(War::Flag) || Holds(War::FlagBeam) || Flag(PrefsKeysWar::FlagUsed) ||
         Flag(PrefsKeysWar::FlagDone) || Flag(PrefsKeysWar::PennantPicked) || Flag(PrefsKeysWar::PennantOnMachine);
}

void WarStreetManager::RestoreSceneState() {
  Play(pennants, 0, "idle-1", true);
  HideSprite(Flag(PrefsKeysWar::StreetBoxOpen) ? "BoxClose" : "BoxOpen");
  // The "Tablecloth" sprite is the cloth taken off the table: it shows once taken.
  if (!ClothTaken()) HideSprite(War::Tablecloth);
  // A taken pennant needs three changes: no tap spot, no object, and the string of pennants drawn
  // without it.
  if (PennantTaken()) {
    ShowSpot(War::Pennant, false);
    Deactivate(War::Pennant);
    Play(pennants, 1, "banderin-out", false, true);
  }
}

void WarStreetManager::ClickBox() {
  // Taps during a fade are dropped, so two opposite fades never run on the same sprites.
  if (opening) return;
  opening = true;
  auto done = [this] { opening = false; };
  const bool open = !Flag(PrefsKeysWar::StreetBoxOpen);
  // The new state is saved before the fade finishes, so a bucket dropped on an opening box already
  // counts it as open.
  SetFlag(PrefsKeysWar::StreetBoxOpen, open);
  if (open) {
    PlaySound(SoundFx::FoldingOpen);
    // In both directions it is the fade of BoxOpen that carries the callback clearing opening. The
    // BoxClose fade runs beside it and reports nothing.
    Tools::FadeInSprite("BoxOpen", "SceneElements", done);
    Tools::FadeOutSprite("BoxClose");
  } else {
    PlaySound(SoundFx::FoldingClose);
    Tools::FadeOutSprite("BoxOpen", Tools::kSpriteFade, done);
    Tools::FadeInSprite("BoxClose", "SceneElements");
  }
}

void WarStreetManager::ClickTable() {
  if (ClothTaken()) {
    GameShout("hit.street.table.no.cloth");
    return;
  }
  // A full briefcase leaves the cloth on the table for the next tap.
  if (GiveItem(War::Tablecloth)) FadeInSprite(War::Tablecloth);
}

void WarStreetManager::ToTailer() { LoadScene(WarScenes::WarTailer, SoundFx::WoodDoorOpen); }
void WarStreetManager::Back() { LoadScene(WarScenes::WarPark, SoundFx::Footsteps); }
void WarStreetManager::Forward() { LoadScene(WarScenes::WarWeather, SoundFx::Footsteps); }

void WarStreetManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // The broom or the sickle alone, with or without the cloth roll, earns only a hint; the joined
  // War::BroomSickle is what reaches the pennant.
  if (Is(c, War::Pennant, War::Broom) || Is(c, War::Pennant, War::BroomRollCloth)) {
    GameShout("use.broom.on.pennant");
  } else if (Is(c, War::Pennant, War::Sickle) || Is(c, War::Pennant, War::SickleRollCloth)) {
    GameShout("use.sickle.on.pennant");
  } else if (Is(c, War::Pennant, War::BroomSickle)) {
    // The pennant comes down only when the briefcase takes it: the pole is spent to make room.
    if (!GiveItemFor(War::Pennant, War::BroomSickle)) return;
    // From here on the pennant is in the briefcase, and these steps match what RestoreSceneState
    // shows on the next visit.
    SetFlag(PrefsKeysWar::PennantPicked);
    Play(pennants, 1, "banderin-out", false);
    ShowSpot(War::Pennant, false);
    Deactivate(War::Pennant);
  } else if (Is(c, War::BucketWater, War::MetalBox)) {
    GameShout("already.full.of.water");
  } else if (Is(c, War::Bucket, War::MetalBox)) {
    // Only the empty bucket depends on the box being open; a full one gets its reply either way.
    if (!Flag(PrefsKeysWar::StreetBoxOpen)) {
      GameShout("box.closed");
      return;
    }
    PlaySound(SoundFx::WaterDrip);
    GiveItemFor(War::BucketWater, War::Bucket);
  } else {
    CombinationFailed();
  }
}

void WarStreetManager::Describe(eng::TypeBuilder<WarStreetManager>& t) {
  t.Field("pennantsObject", &WarStreetManager::pennantsObject)
      .Method("ClickBox", &WarStreetManager::ClickBox)
      .Method("ClickTable", &WarStreetManager::ClickTable)
      .Method("ToTailer", &WarStreetManager::ToTailer)
      .Method("Back", &WarStreetManager::Back)
      .Method("Forward", &WarStreetManager::Forward);
}

CASEWORK_COMPONENT(WarStreetManager);

}  // namespace game
