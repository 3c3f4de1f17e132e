/*
 * Sews the pennant and tablecloth into a flag in separate steps: each piece is dropped on the
 * machine, one tap sews them, and a later tap hands over the result. PennantOnMachine and
 * ClothOnMachine stand for the loose pieces, and FlagDone replaces both once they are sewn.
 * DoCombination sets the first two, ClickMachine turns them into the third and clears it on
 * delivery, and RestoreSceneState draws the machine from all three.
 */
#include "game/missions/war/war_tailer_manager.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/tools_visual.h"

namespace game {

void WarTailerManager::Start() {
  WarBaseManager::Start();
  sewingMachine = FindSkeleton(sewingMachineObject);
  EnterAdmissionRoom();
}

void WarTailerManager::OnDestroy() {
  // If the room closes while sewing, the completion callback may not come, so the lock must not
  // depend on it.
  sewingLock_.Release();
  WarBaseManager::OnDestroy();
}

void WarTailerManager::RestoreSceneState() {
  const bool flagHeld = Holds(War::Flag) || Holds(War::FlagBeam);
  // A piece is drawn on the machine only if its flag is set and it is not in the briefcase, either
  // loose or as part of a flag.
  const bool pennantIn = Flag(PrefsKeysWar::PennantOnMachine) && !Holds(War::Pennant) && !flagHeld;
  const bool clothIn = Flag(PrefsKeysWar::ClothOnMachine) && !Holds(War::Tablecloth) && !flagHeld;
  const bool sewn = Flag(PrefsKeysWar::FlagDone);
  // Track 0 shows the pennant and track 1 the cloth. After sewing, both loose-piece flags are
  // clear, yet FlagDone alone makes both tracks show their pieces until the flag is collected.
  Play(sewingMachine, 0, pennantIn || sewn ? "banderin-in" : "banderin-out", false, true);
  Play(sewingMachine, 1, clothIn || sewn ? "mantel-in" : "mantel-out", false, true);

  // PennantPicked also means the broom is gone: the street room spends the joined broom and sickle
  // when the pennant comes down, so by then no form of the broom is held.
  if (Flag(PrefsKeysWar::PennantPicked) || Holds(War::Broom) || Holds(War::BroomSickle) || Holds(War::BroomRollCloth)) {
    HideSpriteAndSpot(War::Broom);
    HideSprite("BroomShadow");
  }
  if (Flag(PrefsKeysWar::BatteryUsed) || Holds(War::Battery)) {
    HideSpriteAndSpot(War::Battery);
    HideSprite("BatteryShadow");
  }
  if (sewingMachine) {
    sewingMachine->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      // The stitch sound is tied to an event in the animation, so it repeats with the needle's
      // movement.
      if (e.name == "puntada") PlaySoundAt(SoundFx::Sewing, 1.f);
    });
  }
}

void WarTailerManager::PickUpWithShadow(const char* item) {
  // The shadow's sprite name is built from the item's name plus "Shadow", so an item picked up
  // this way needs a scene sprite named to match.
  Tools::FadeOutSprite(std::string(item) + "Shadow");
  PickUpItem(item, true);
}

void WarTailerManager::PickUpBroom() { PickUpWithShadow(War::Broom); }
void WarTailerManager::PickUpBattery() { PickUpWithShadow(War::Battery); }

void WarTailerManager::ClickMachine() {
  // The order of the tests matters: sewing comes first, then delivery, then hints about a missing
  // piece. With both pieces in, the first tap sets FlagDone and the second gives War::Flag.
  if (Flag(PrefsKeysWar::PennantOnMachine) && Flag(PrefsKeysWar::ClothOnMachine)) {
    PlaySound(SoundFx::MetalWheel);
    // Both pieces are cleared so that the next tap reaches the delivery branch instead of sewing
    // again. All the flags change before the animation, so the result does not depend on it
    // finishing.
    SetFlag(PrefsKeysWar::PennantOnMachine, false);
    SetFlag(PrefsKeysWar::ClothOnMachine, false);
    SetFlagAndProgress(PrefsKeysWar::FlagDone);
    if (!sewingMachine) return;
    // This animation loops on track 2 while the one on track 3 plays once and sets the length of
    // the sewing.
    Play(sewingMachine, 2, "sewing-1", true);
    sewingLock_.Hold();
    eng::TrackEntryPtr e = sewingMachine->SetAnimation(3, "sewing-2", false);
    e->onComplete = [this](eng::TrackEntry&) {
      sewingLock_.Release();
      // Track 2 would loop on without end, so it is emptied when track 3 completes.
      sewingMachine->state().SetEmptyAnimation(2);
    };
  } else if (Flag(PrefsKeysWar::FlagDone)) {
    // The flag stays in the machine until the briefcase has room for it.
    if (!GiveItem(War::Flag)) return;
    // Cleared only after the briefcase has accepted the flag; left set, it would let the next tap
    // hand out another.
    SetFlag(PrefsKeysWar::FlagDone, false);
    Play(sewingMachine, 1, "mantel-out", false);
    Play(sewingMachine, 0, "banderin-out", false);
  } else if (Flag(PrefsKeysWar::PennantOnMachine)) {
    GameShout("hit.seweing.machine.pennant");
  } else if (Flag(PrefsKeysWar::ClothOnMachine)) {
    GameShout("hit.seweing.machine.cloth");
  } else {
    GameShout("hit.seweing.machine.general");
  }
}

void WarTailerManager::Exit() { LoadScene(WarScenes::WarStreet, SoundFx::WoodDoorClose); }

void WarTailerManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // One boolean picks the item, the flag and the track for whichever piece was dropped, so the
  // pieces can go in either order.
  const bool pennant = Is(c, War::SewingMachine, War::Pennant);
  if (pennant || Is(c, War::SewingMachine, War::Tablecloth)) {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
      sounds->PlaySound({SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    }
    RemoveItem(pennant ? War::Pennant : War::Tablecloth);
    SetFlagAndProgress(pennant ? PrefsKeysWar::PennantOnMachine : PrefsKeysWar::ClothOnMachine);
    if (pennant) {
      Play(sewingMachine, 0, "banderin-in", false);
    } else {
      Play(sewingMachine, 1, "mantel-in", false);
    }
  } else if (Is(c, War::SewingMachine, War::Flag) || Is(c, War::SewingMachine, War::FlagBeam)) {
    GameShout("already.sewed");
  } else {
    CombinationFailed();
  }
}

void WarTailerManager::Describe(eng::TypeBuilder<WarTailerManager>& t) {
  t.Field("sewingMachineObject", &WarTailerManager::sewingMachineObject)
      .Method("PickUpBroom", &WarTailerManager::PickUpBroom)
      .Method("PickUpBattery", &WarTailerManager::PickUpBattery)
      .Method("ClickMachine", &WarTailerManager::ClickMachine)
      .Method("Exit", &WarTailerManager::Exit);
}

CASEWORK_COMPONENT(WarTailerManager);

}  // namespace game
