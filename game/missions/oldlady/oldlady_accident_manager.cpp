/*
 * Runs the accident scene from the masked man to the father's removal on a stretcher. Case flags
 * carry the state: RestoreSceneState rebuilds the scene from them, and taps and item combinations
 * choose their replies by them. The main path is to unmask the man, stop the bleeding with the
 * belt and give the stretcher; the dialogue that follows ends in EndGivingStretcherConversation,
 * which swaps the street figures for the stretcher ones behind an overlay. EndManScene then
 * records the hospital and leaves the room. currentTalker names the skeleton whose talking is
 * synced every frame.
 */
#include "game/dialogue/talk_animation.h"
#include "game/missions/oldlady/oldlady_accident_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/hud/hud.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {

void OldLadyAccidentManager::Start() {
  SetFlag(PrefsKeysOldLady::SeenAccident);
  OldLadyBaseManager::Start();
  // RestoreSceneState uses these pointers, so they are filled before the room is entered.
  manStreet = FindSkeleton(manStreetObject);
  manStretcher = FindSkeleton(manStretcherObject);
  smoke = FindSkeleton(smokeObject);
  EnterRoom();
}

void OldLadyAccidentManager::Update() { SyncTalk(currentTalker); }

void OldLadyAccidentManager::OnDestroy() {
  // The room can go away while the time-passed overlay still holds the lock, so it is released
  // here as well.
  lock_.Release();
  OldLadyBaseManager::OnDestroy();
}

// One test decides the bag, the man's conversation and most item replies. This class reads the
// flag but does not set it.
bool OldLadyAccidentManager::Recognised() const { return Flag(PrefsKeysOldLady::ManUnmasked); }

// Works in layers, later ones overriding earlier: first idles and pickable tools, then street or
// stretcher figures, then the hospital state, which clears both sets. The bag comes last, because
// it depends on the unmasking alone.
void OldLadyAccidentManager::RestoreSceneState() {
  if (manStretcher) manStretcher->SetAnimation(0, "idle-1", true);
  RunGenericIdle(manStreet, 3, 2);
  InitPickableObject(OldLady::Hammer);
  InitPickableObject(OldLady::Pliers);
  // After the handover the street figures, blood and belt must stay gone. SwitchToStretcher makes
  // the same change live, so the two have to be kept in step.
  if (Flag(PrefsKeysOldLady::FatherInStretcher)) {
    ShowSpot(OldLady::ManStreet, false);
    ShowSpot(OldLady::FatherStreet, false);
    Deactivate(OldLady::FatherStreet);
    Deactivate(manStreetObject);
    HideSprite(OldLady::Blood);
    HideSprite(OldLady::Belt);
  } else {
    Deactivate(manStretcherObject);
    Deactivate(OldLady::FatherStretcher);
    ShowSpot(OldLady::FatherStretcher, false);
    ShowSpot(OldLady::ManStretcher, false);
    // The belt's sprite belongs to the father's wound: it stays hidden until the belt is used, and
    // DoCombination fades it in at that moment.
    if (!Flag(PrefsKeysOldLady::BeltUsed)) HideSprite(OldLady::Belt);
  }
  // Runs on top of the branch above. With both flags set, that branch leaves the stretcher figures
  // visible and this loop takes them away.
  if (Flag(PrefsKeysOldLady::FatherHospitalized)) {
    Deactivate(smokeObject);
    for (const char* who : {OldLady::FatherStretcher, OldLady::ManStretcher, OldLady::FatherStreet, OldLady::ManStreet}) {
      Deactivate(who);
      ShowSpot(who, false);
    }
    HideSprite(OldLady::Blood);
    HideSprite(OldLady::Belt);
  }
  if (Recognised()) Play(manStreet, kBagTrack, "bag-off", false);
}

// ---- the man

void OldLadyAccidentManager::ClickMan() {
  // Set before any dialogue opens, so Update moves the mouth of the right figure.
  currentTalker = manStreet;
  if (Recognised()) {
    TriggerCharacterConversation(OldLady::ManStreet, "hit.man.street", "man.street.options");
  } else if (Flag(PrefsKeysOldLady::ManTalkedIncoherence)) {
    GameShout("hit.man.masked.after.talk");
  } else {
    // Recorded as the bag dialogue starts, so a later tap gives the short shout while he is still
    // masked.
    SetFlag(PrefsKeysOldLady::ManTalkedIncoherence);
    RoomLinks::ShowDialog("man.street.bag");
  }
}

void OldLadyAccidentManager::ShowManStreetOptions() { RoomLinks::ShowOptions("man.street.options"); }

void OldLadyAccidentManager::ExitManStreetConversation() { Play(manStreet, kTalkTrack, "talk-stop", false); }

void OldLadyAccidentManager::ExitManBagStreetConversation() {
  ExitManStreetConversation();
  // The comment waits in a routine, which leaves a pause after the talk animation stops;
  // ShoutOnlyOnce keeps it from returning after later conversations.
  StartRoutine(UnmaskComment());
}

eng::Routine OldLadyAccidentManager::UnmaskComment() {
  co_await eng::WaitSeconds{kUnmaskCommentDelay};
  Tools::ShoutOnlyOnce(PrefsKeysOldLady::ExitManBagStreetConversation, "need.to.unmask.him");
}

void OldLadyAccidentManager::ClickManStretcher() {
  currentTalker = manStretcher;
  RoomLinks::ShowDialog("hit.man.stretcher");
}

// ---- the father and the car

void OldLadyAccidentManager::ClickFatherStreet() {
  GameShout(Flag(PrefsKeysOldLady::BeltUsed) ? "hit.father.belt.used" : "hit.father.blood");
}

void OldLadyAccidentManager::ClickFatherStretcher() { GameShout("hit.father.stretcher"); }

void OldLadyAccidentManager::HitCrash() {
  GameShout(Flag(PrefsKeysOldLady::FatherHospitalized) ? "hit.crash.father.in.hospital" : "hit.crash");
}

void OldLadyAccidentManager::PickUpHammer() { PickUpItem(OldLady::Hammer, true); }
void OldLadyAccidentManager::PickUpPliers() { PickUpItem(OldLady::Pliers, true); }

// ---- the handover

void OldLadyAccidentManager::EndGivingStretcherConversation() {
  // The handover is recorded before the overlay: quitting during the dialogue keeps the
  // stretcher in the briefcase, quitting during the overlay finds the father on it.
  RemoveItem(OldLady::Stretcher);
  // This flag, not the visible figures, is what RestoreSceneState reads on the next entry.
  SetFlagAndProgress(PrefsKeysOldLady::FatherInStretcher);
  HUD* hud = HUD::Instance();
  // Without a HUD there is no overlay to wait for, so the switch and the next dialogue follow at
  // once, in the same order.
  if (!hud) {
    SwitchToStretcher();
    ClickManStretcher();
    return;
  }
  // Taps are held off while the overlay runs, since the figures under it are being exchanged.
  lock_.Hold();
  hud->ShowTimePassed(
      "", [this] { SwitchToStretcher(); },
      [this] {
        // Released before the dialogue opens, so the conversation does not start under this room's
        // own lock.
        lock_.Release();
        ClickManStretcher();
      },
      0, &gameObject());
}

void OldLadyAccidentManager::SwitchToStretcher() {
  Deactivate(OldLady::Blood);
  Deactivate(OldLady::Belt);
  Deactivate(OldLady::FatherStreet);
  ShowSpot(OldLady::ManStreet, false);
  ShowSpot(OldLady::FatherStreet, false);
  SetObjectActive(OldLady::FatherStretcher, true);
  Tools::SetSpotlightActive(OldLady::FatherStretcher);
  Deactivate(manStreetObject);
  SetObjectActive(manStretcherObject, true);
  Tools::SetSpotlightActive(OldLady::ManStretcher);
  // Set again after activation, so the man lies in his idle pose when the overlay clears.
  if (manStretcher) manStretcher->SetAnimation(0, "idle-1", true);
}

void OldLadyAccidentManager::EndManScene() {
  // Must come before Exit: the next visit picks its figures and the crash remark from this flag.
  SetFlag(PrefsKeysOldLady::FatherHospitalized);
  Exit();
}

void OldLadyAccidentManager::Exit() { LoadScene(OldLadyScenes::OldLadyDoors, SoundFx::WoodDoorClose); }

// ---- items on the man and the father

void OldLadyAccidentManager::ShoutIfRecognised(std::string_view recognisedShout) {
  GameShout(Recognised() ? recognisedShout : "need.to.remember.him");
}

// The first matching pair wins and the rest are skipped. Only the belt changes the case here; the
// stretcher opens a dialogue, and the other pairs just give a spoken reply.
void OldLadyAccidentManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // Father and man share replies for the stretcher and its parts, so one test covers both targets.
  const auto onEither = [&c](const char* item) {
    return Is(c, item, OldLady::FatherStreet) || Is(c, item, OldLady::ManStreet);
  };
  if (Is(c, OldLady::Belt, OldLady::FatherStreet)) {
    // The belt leaves the inventory and appears on the father, and BeltUsed then opens the way for
    // the stretcher.
    RemoveItem(OldLady::Belt);
    Tools::FadeInSprite(OldLady::Belt, "SceneElements");
    SetFlagAndProgress(PrefsKeysOldLady::BeltUsed);
    GameShout("use.belt.on.father");
  } else if (Is(c, OldLady::Ladder, OldLady::FatherStreet)) {
    ShoutIfRecognised("use.ladder.on.father.street");
  } else if (onEither(OldLady::StretcherOneWheel) || onEither(OldLady::StretcherRudder)) {
    ShoutIfRecognised("use.inclomplete.stretcher.on.father");
  } else if (onEither(OldLady::Wheel1) || onEither(OldLady::Rudder)) {
    ShoutIfRecognised("use.wheel.on.father.street");
  } else if (Is(c, OldLady::BlankPaper, OldLady::ManStreet)) {
    GameShout("use.blank.paper.on.mrx");
  } else if (Is(c, OldLady::Hanger, OldLady::Pliers)) {
    GameShout("pick.up.first");
  } else if (Is(c, OldLady::Identikit, OldLady::ManStreet)) {
    GameShout(Recognised() ? "remebered.him" : "use.identikit.on.mrx");
  } else if (Is(c, OldLady::Chalk, OldLady::ManStreet)) {
    GameShout(Recognised() ? "remebered.him" : "use.pencil.on.mrx");
  } else if (Is(c, OldLady::ChristmassCard, OldLady::ManStreet)) {
    GameShout(Recognised() ? "remebered.him" : "use.christmass.card.on.mrx");
  } else if (Is(c, OldLady::Ladder, OldLady::ManStreet)) {
    GameShout("use.ladder.on.father");
  } else if (onEither(OldLady::Stretcher)) {
    // The checks run in story order. With the man still masked the reply is need.to.remember.him,
    // even if the belt is on; once he is recognised but BeltUsed is unset, it is
    // need.to.stop.bleeding.first; with both done the handover dialogue opens.
    if (!Recognised()) {
      GameShout("need.to.remember.him");
    } else if (!Flag(PrefsKeysOldLady::BeltUsed)) {
      GameShout("need.to.stop.bleeding.first");
    } else {
      // The stretcher stays in the briefcase until the dialogue's end hands it over.
      currentTalker = manStreet;
      RoomLinks::ShowDialog("give.stretcher");
    }
  } else {
    // Pairs with no reply of their own end in the shared failure response.
    CombinationFailed();
  }
}

void OldLadyAccidentManager::Describe(eng::TypeBuilder<OldLadyAccidentManager>& t) {
  // Taps and dialogue triggers are registered under these text names, so renaming a method's
  // string would break data that refers to it.
  t.Field("manStreetObject", &OldLadyAccidentManager::manStreetObject)
      .Field("manStretcherObject", &OldLadyAccidentManager::manStretcherObject)
      .Field("smokeObject", &OldLadyAccidentManager::smokeObject)
      .Method("ClickMan", &OldLadyAccidentManager::ClickMan)
      .Method("ShowManStreetOptions", &OldLadyAccidentManager::ShowManStreetOptions)
      .Method("ExitManStreetConversation", &OldLadyAccidentManager::ExitManStreetConversation)
      .Method("ExitManBagStreetConversation", &OldLadyAccidentManager::ExitManBagStreetConversation)
      .Method("ClickFatherStreet", &OldLadyAccidentManager::ClickFatherStreet)
      .Method("ClickFatherStretcher", &OldLadyAccidentManager::ClickFatherStretcher)
      .Method("ClickManStretcher", &OldLadyAccidentManager::ClickManStretcher)
      .Method("HitCrash", &OldLadyAccidentManager::HitCrash)
      .Method("PickUpHammer", &OldLadyAccidentManager::PickUpHammer)
      .Method("PickUpPliers", &OldLadyAccidentManager::PickUpPliers)
      .Method("EndGivingStretcherConversation", &OldLadyAccidentManager::EndGivingStretcherConversation)
      .Method("EndManScene", &OldLadyAccidentManager::EndManScene)
      .Method("Exit", &OldLadyAccidentManager::Exit);
}

CASEWORK_COMPONENT(OldLadyAccidentManager);

}  // namespace game
