/*
 * Drives the electrical puzzle of the living room and the pickup of the alarm and the nails. Saved
 * flags carry the progress: the box must be opened with a tool, the cables then connected in their
 * panel, and only after that does the breaker stay on. RestoreSceneState rebuilds the sprites from
 * those flags, while the click handlers fade between them and write the flags. Running fades and
 * the short circuit share one counter, so the breaker takes taps again only when the last has
 * ended.
 */
#include "game/missions/fire/fire_living_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/fire/cables_modal.h"
#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {

void FireLivingManager::Start() {
  FireBaseManager::Start();
  if (eng::GameObject* o = world().Find(shortCircuitObject)) shortCircuit = o->GetComponent<eng::SkeletonAnimation>();
  // A missing skeleton is not fatal: later uses test the pointer, and the short circuit then goes
  // on without its animation.
  if (!shortCircuit) eng::log::Warning("FireLivingManager: no short-circuit skeleton at ", shortCircuitObject);
  EnterRoom();
}

void FireLivingManager::RestoreSceneState() {
  InitPickableObject(Fire::FireAlarm);
  InitPickableObject(Fire::Nails);
  if (shortCircuit) shortCircuit->SetAnimation(0, "static", true);
  // The sprite that contradicts the saved state is hidden. With the cover open, ThermalKeyCoverOn
  // goes and ThermalKeyCoverOff stays; the breaker's two sprites follow the same rule below.
  HideSprite(Flag(PrefsKeysFire::ThermalKeyOpen) ? FireSprites::ThermalKeyCoverOn : FireSprites::ThermalKeyCoverOff);
  if (Flag(PrefsKeysFire::PassageBoxOpen)) HideSprite(FireSprites::ElectricBoxCover);
  HideSprite(Flag(PrefsKeysFire::ThermalKeyOn) ? FireSprites::ThermalKeyOff : FireSprites::ThermalKeyOn);
}

void FireLivingManager::PickupFireAlarm() { PickUpItem(Fire::FireAlarm, true); }
void FireLivingManager::PickupNails() { PickUpItem(Fire::Nails, true); }

void FireLivingManager::BeginBusy() {
  // A counter is needed because two effects can overlap, and a plain flag would be cleared by
  // whichever ended first.
  ++busy_;
  fading = true;
}

void FireLivingManager::EndBusy() {
  if (busy_ > 0) --busy_;
  fading = busy_ > 0;
}

void FireLivingManager::ClickThermalKey() {
  if (fading) return;
  if (!Flag(PrefsKeysFire::ThermalKeyOpen)) {
    BeginBusy();
    PlaySound(SoundFx::PlasticOpen);
    // Written as the fade begins, so leaving the room halfway still finds the cover open on
    // return.
    SetFlag(PrefsKeysFire::ThermalKeyOpen);
    Tools::FadeInSprite(FireSprites::ThermalKeyCoverOff, "SceneElements", [this] { EndBusy(); });
    Tools::FadeOutSprite(FireSprites::ThermalKeyCoverOn);
  } else if (Flag(PrefsKeysFire::ThermalKeyOn)) {
    GameShout("leave.electricity.on");
  } else if (Flag(PrefsKeysFire::ElectricityFixed)) {
    BeginBusy();
    PlaySound(SoundFx::ThermalSwitchOn);
    Tools::FadeInSprite(FireSprites::ThermalKeyOn, "SceneElements", [this] { EndBusy(); });
    Tools::FadeOutSprite(FireSprites::ThermalKeyOff);
    SetFlagAndProgress(PrefsKeysFire::ThermalKeyOn);
  } else {
    // Up, sparks, and down again: the breaker stays off.
    BeginBusy();
    // No flag is written in this branch, so on re-entry the breaker is shown off. The count goes
    // to 1 here and to 2 in ShortCircuit; the animation's end and the end of the fade back each
    // take one off, and at 0 taps work again.
    PlaySound(SoundFx::ThermalSwitchOn);
    Tools::FadeOutSprite(FireSprites::ThermalKeyOff);
    Tools::FadeInSprite(FireSprites::ThermalKeyOn, "SceneElements", [this] {
      PlaySound(SoundFx::ThermalSwitchOff);
      Tools::FadeInSprite(FireSprites::ThermalKeyOff, "SceneElements", [this] { EndBusy(); });
      Tools::FadeOutSprite(FireSprites::ThermalKeyOn);
    });
    ShortCircuit();
  }
}

void FireLivingManager::ShortCircuit() {
  // One bang at a time: a second one would replace the first's animation, whose end would then
  // never let go of the breaker.
  if (exploding_) return;
  exploding_ = true;
  BeginBusy();
  // Shared by both outcomes below, so that the count raised above is given back even when there is
  // no animation to wait for.
  auto done = [this] {
    exploding_ = false;
    EndBusy();
  };
  eng::TrackEntryPtr e = shortCircuit ? shortCircuit->SetAnimation(0, "explotion", false) : nullptr;
  if (e) {
    // No blending from the idle pose: the bang starts at once.
    e->mixDuration = 0;
    e->onComplete = [this, done](eng::TrackEntry&) {
      if (shortCircuit) shortCircuit->SetAnimation(0, "static", true);
      done();
    };
  } else {
    done();
  }
  PlaySound(SoundFx::ShortCircuit);
  Tools::ShoutOnlyOnce(PrefsKeysFire::ElectricShout, "box.shortcircuit");
}

void FireLivingManager::ElectricityFixedNow() {
  // Older lines are cut before the new one starts; in the reverse order the new one could be cut
  // with them.
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
  GameShout("electric.box.fixed");
  SetFlagAndProgress(PrefsKeysFire::ElectricityFixed);
}

void FireLivingManager::ClickPassageBox() {
  // Three cases: open but not fixed brings up the cable panel, open and fixed gets a line, and
  // closed gets another.
  const bool open = Flag(PrefsKeysFire::PassageBoxOpen);
  if (open && !Flag(PrefsKeysFire::ElectricityFixed)) {
    // A second tap while the panel is up must not create another.
    if (world().Find(CablesModal::kName)) return;
    eng::GameObject* panel = world().InstantiatePrefab(CablesModal::kResource);
    CablesModal* cables = panel ? panel->GetComponent<CablesModal>() : nullptr;
    if (cables) {
      cables->Show([] { ElectricityFixedNow(); });
    } else {
      eng::log::Warning("FireLivingManager: no cable panel at ", CablesModal::kResource);
    }
    return;
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
  GameShout(open ? "electricity.fixed" : "electric.box.closed");
}

void FireLivingManager::ToKitchen() { LoadScene(FireScenes::FireKitchen, SoundFx::Footsteps); }
void FireLivingManager::ToRoom() { LoadScene(FireScenes::FireBedroom, SoundFx::Footsteps); }

void FireLivingManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, Fire::Swab, Fire::FireAlarm)) {
    // The swab is spent in the exchange, and the alarm goes to the inventory.
    SetFlag(PrefsKeysFire::SwabUsed);
    RemoveItem(Fire::Swab);
    PickUpItem(Fire::FireAlarm, true);
  } else if (Is(c, Fire::NailClippers, Fire::ElectricalPassageBox) || Is(c, Fire::Fork, Fire::ElectricalPassageBox)) {
    // The clippers go once both their jobs are done, whichever tool opened the box.
    if (Flag(PrefsKeysFire::FireAlarmOpen)) {
      // If the fork opens the box after the alarm was opened, the clippers still go, as nothing is
      // left for them. With the alarm still closed they stay. The fork is kept in both cases.
      SetFlag(PrefsKeysFire::NailClippersUsed);
      RemoveItem(Fire::NailClippers);
    }
    PlaySound(SoundFx::PlasticOpen);
    SetFlagAndProgress(PrefsKeysFire::PassageBoxOpen);
    Tools::FadeOutSprite(FireSprites::ElectricBoxCover);
  } else {
    CombinationFailed();
  }
}

void FireLivingManager::Describe(eng::TypeBuilder<FireLivingManager>& t) {
  DescribeFireBase(t);
  t.Field("shortCircuitObject", &FireLivingManager::shortCircuitObject)
      .Method("PickupFireAlarm", &FireLivingManager::PickupFireAlarm)
      .Method("PickupNails", &FireLivingManager::PickupNails)
      .Method("ClickThermalKey", &FireLivingManager::ClickThermalKey)
      .Method("ClickPassageBox", &FireLivingManager::ClickPassageBox)
      .Method("ShortCircuit", &FireLivingManager::ShortCircuit)
      .Method("ToKitchen", &FireLivingManager::ToKitchen)
      .Method("ToRoom", &FireLivingManager::ToRoom);
}

CASEWORK_COMPONENT(FireLivingManager);

}  // namespace game
