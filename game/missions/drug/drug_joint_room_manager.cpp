/*
 * Runs the dorm room, where shutting the window, the vent and the door gap suffocates the joint.
 * The seals live in saved flags, and both the smoke and the death test are worked out from those
 * flags. A tap on the window or an item on the vent or door therefore writes its flag first, then
 * refreshes the smoke, then tests for the death. RestoreSceneState rebuilds the same picture from
 * the flags on entry, so a change to what a seal shows has to be made in both places.
 */
#include "game/missions/drug/drug_joint_room_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/hud/hud.h"
#include "game/localization/string_tools.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {

namespace {
// Both window sprites use this value, so one picture fades out as the other fades in.
constexpr float kWindowFade = 0.5f;
constexpr float kSmokeFade = 0.1f;  // any speed but 0: the skeleton fade's 0.35 s
}  // namespace

// Emission falls as the layers build up. With the window open, the vent clogged and the towel
// laid, sealed is 0 + 1 + 1 = 2, which gives a rate of 0.5 with the low and middle layers showing.
// The sum cannot pass 3, so default stands for exactly three seals.
SmokeLevel DrugJointRoomManager::SmokeFor(bool windowOpen, bool ventClogged, bool towelUsed) {
  // Each way out that is shut thickens the smoke; with all three shut every layer shows.
  const int sealed = int(!windowOpen) + int(ventClogged) + int(towelUsed);
  switch (sealed) {
    case 0: return {5, false, false, false};
    case 1: return {2, true, false, false};
    case 2: return {0.5f, true, true, false};
    default: return {0.5f, true, true, true};
  }
}

// With no saved value the window counts as open, so a new game starts with that way out free.
bool DrugJointRoomManager::WindowOpen() { return Tools::GetPrefBool(PrefsKeysDrug::WindowOpen, true); }

void DrugJointRoomManager::Start() {
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  DrugBaseManager::Start();
  joint = FindSkeleton(jointObject);
  paper1 = FindSkeleton(paper1Object);
  paper2 = FindSkeleton(paper2Object);
  // The emitter is a component of the smoke object, so it stays null when the object is not found,
  // and UpdateSmoke tests for that.
  if (eng::GameObject* o = FindObject(smokeObject)) smoke = o->GetComponent<eng::ParticleEmitter>();
  smokeLow = FindObject(smokeLowObject);
  smokeMed = FindObject(smokeMedObject);
  smokeHigh = FindObject(smokeHighObject);
  EnterLocationRoom(PrefsKeysDrug::LastScenePlayedUniversity);
}

void DrugJointRoomManager::Update() { SyncTalk(joint); }

void DrugJointRoomManager::RestoreSceneState() {
  // The loose papers show while the vent is free and the nylon patch shows once it is clogged,
  // never both.
  if (Flag(PrefsKeysDrug::VentilationClogged)) {
    if (paper1) paper1->gameObject().SetActive(false);
    if (paper2) paper2->gameObject().SetActive(false);
  } else {
    HideSprite("NylonTape");
  }
  if (!Flag(PrefsKeysDrug::TowelUsed)) HideSpriteAndSpot(Drug::TowellWet);
  // The dry towel is gone from its place once it is laid or carried. The wet one has to be tested
  // too, because wetting the towel replaces the item in the inventory.
  if (Flag(PrefsKeysDrug::TowelUsed) || Holds(Drug::Towell) || Holds(Drug::TowellWet)) HideSpriteAndSpot(Drug::Towell);
  if (Flag(PrefsKeysDrug::MosquitoNetUsed) || Holds(Drug::MosquitoNet)) HideSpriteAndSpot(Drug::MosquitoNet);
  // The Window object is active only while the window is shut and WindowOpenFrame only while it is
  // open. ClickWindow keeps the same pairing.
  if (WindowOpen()) {
    SetObjectActive(Drug::Window, false);
    HideSprite("WindowClose");
  } else {
    SetObjectActive("WindowOpenFrame", false);
    HideSprite("WindowOpen");
  }
  if (Holds(Drug::Recorder)) {
    HideSprite("RecorderShadow");
    HideSpriteAndSpot(Drug::Recorder);
  }
  UpdateSmoke(0);
  if (Flag(PrefsKeysDrug::JointSofocated)) {
    SetObjectActive(smokeObject, false);
    if (joint) joint->gameObject().SetActive(false);
    ShowSpot(Drug::Joint, false);
  } else {
    HideSprite("JointDead");
    RunGenericIdle(joint, 2, 0);
  }
  InitPickableObject(Drug::Batteries, PrefsKeysDrug::BatteriesUsed);
}

// Death overrides the seals: once the joint is dead the layers are switched off outright, whatever
// the speed. Otherwise the level is computed afresh from the flags, so calling this again with
// nothing changed asks for the same picture.
void DrugJointRoomManager::UpdateSmoke(float speed) {
  eng::GameObject* layers[] = {smokeLow, smokeMed, smokeHigh};
  if (Flag(PrefsKeysDrug::JointSofocated)) {
    for (eng::GameObject* layer : layers) {
      if (layer) layer->SetActive(false);
    }
    return;
  }
  const SmokeLevel level = SmokeFor(WindowOpen(), Flag(PrefsKeysDrug::VentilationClogged), Flag(PrefsKeysDrug::TowelUsed));
  if (smoke) smoke->SetEmissionRate(level.emissionRate);
  // Same order as layers above, since the loop pairs the two arrays by index.
  const bool shown[] = {level.low, level.med, level.high};
  for (int i = 0; i < 3; ++i) {
    if (shown[i]) {
      Tools::FadeInSkeletons(layers[i], speed);
    } else {
      Tools::FadeOutSkeletons(layers[i], speed);
    }
  }
}

// Does not ask whether the joint is already dead. ClickWindow returns before reaching this once
// JointSofocated is set, which keeps the ending from being played again by closing the window.
bool DrugJointRoomManager::CheckJointSuffocated() {
  if (WindowOpen() || !Flag(PrefsKeysDrug::VentilationClogged) || !Flag(PrefsKeysDrug::TowelUsed)) return false;
  // Set before the panel is shown, so a later RestoreSceneState shows the dead joint even if the
  // panel's callbacks did not get to run.
  SetFlag(PrefsKeysDrug::JointSofocated);
  HUD* hud = HUD::Instance();
  if (!hud) {
    // No panel to hide it behind: the same ending at once.
    JointDies();
    GameShout("comment.joint.dead");
    return true;
  }
  hud->ShowTimePassed(
      StringTools::GetString("minutes_later", std::vector<std::string>{std::to_string(kSuffocationMinutes)}),
      [this] { JointDies(); }, [] { GameShout("comment.joint.dead"); }, kTimePassedText, &gameObject());
  return true;
}

// Brings the running scene to the state that RestoreSceneState builds for a dead joint, without
// entering the room again.
void DrugJointRoomManager::JointDies() {
  SetObjectActive(smokeObject, false);
  if (joint) joint->gameObject().SetActive(false);
  ShowSpot(Drug::Joint, false);
  if (eng::GameObject* dead = Sprite("JointDead")) {
    dead->SetActive(true);
    // Activating the object is not enough if its sprite was left transparent, so the alpha is made
    // full as well.
    if (auto* r = dead->GetComponent<eng::SpriteRenderer>()) r->color.a = 1;
  }
  Tools::FadeOutSkeletons(smokeLow, 0);
  Tools::FadeOutSkeletons(smokeMed, 0);
  Tools::FadeOutSkeletons(smokeHigh, 0);
}

// The caller must have set its seal's flag already, as both the smoke and the test read the flags.
// The comment is said only when this seal was not the last one; otherwise the ending brings its
// own line.
void DrugJointRoomManager::SealedWithout(const char* comment) {
  UpdateSmoke(kSmokeFade);
  if (!CheckJointSuffocated()) GameShout(comment);
}

// ---------------------------------------------------------------- taps

void DrugJointRoomManager::PickupTowell() { PickUpItem(Drug::Towell, true); }
void DrugJointRoomManager::PickupBatteries() { PickUpItem(Drug::Batteries, true); }
void DrugJointRoomManager::PickupMosquitoNet() { PickUpItem(Drug::MosquitoNet, true); }

// The shadow is a separate sprite, so it has to be faded on its own.
void DrugJointRoomManager::PickupRecorder() {
  if (eng::GameObject* shadow = Sprite("RecorderShadow")) Tools::FadeOutSprite(shadow);
  PickUpItem(Drug::Recorder, true);
}

void DrugJointRoomManager::ClickJoint() {
  if (Flag(PrefsKeysDrug::JointSofocated)) {
    GameShout("hit.joint.dead");
    return;
  }
  TriggerCharacterConversation(Drug::Joint, "hit.joint", "joint.options");
}

void DrugJointRoomManager::ShowJointOptions() { RoomLinks::ShowOptions("joint.options"); }

void DrugJointRoomManager::ExitJointConversation() { Play(joint, 1, "talk-stop", false); }

void DrugJointRoomManager::ClickVentilation() {
  GameShout(Flag(PrefsKeysDrug::VentilationClogged) ? "hit.room.ventilation.clogged" : "hit.room.ventilation");
}

// The saved value is read to choose the branch and flipped only after it, so inside the branches
// WindowOpen() still means the state before the tap. The smoke and the death test come after the
// flip and see the new state. With the vent clogged and the towel laid, closing the window makes
// the third seal and the joint dies.
void DrugJointRoomManager::ClickWindow() {
  if (Flag(PrefsKeysDrug::JointSofocated)) {
    GameShout("hit.window.joint.dead");
    return;
  }
  // Taps during the fade are dropped, so the saved state cannot flip again while the pictures are
  // still changing.
  if (opening) return;
  opening = true;
  const auto opened = [this] { opening = false; };
  eng::GameObject* open = Sprite("WindowOpen");
  eng::GameObject* closed = Sprite("WindowClose");
  if (WindowOpen()) {
    PlaySound(SoundFx::FoldingClose);
    if (open) {
      Tools::FadeOutSprite(open, kWindowFade, opened);
    } else {
      // Without the sprite there is no fade to call opened, so the guard is released here or the
      // window would ignore taps from then on.
      opening = false;
    }
    if (closed) Tools::FadeInSprite(closed, kWindowFade);
    SetObjectActive(Drug::Window, true);
    SetObjectActive("WindowOpenFrame", false);
    // The progress step belongs to shutting the window, although its key is WindowOpen.
    AddProgress(PrefsKeysDrug::WindowOpen);
  } else {
    PlaySound(SoundFx::FoldingOpen);
    if (open) {
      Tools::FadeInSprite(open, kWindowFade, opened);
    } else {
      opening = false;
    }
    if (closed) Tools::FadeOutSprite(closed, kWindowFade);
    SetObjectActive("WindowOpenFrame", true);
    SetObjectActive(Drug::Window, false);
    // Open again: the step counts as undone until the window is shut once more.
    Tools::RemoveMissionProgressPref(PrefsKeysDrug::WindowOpen);
  }
  Tools::SetPrefBool(PrefsKeysDrug::WindowOpen, !WindowOpen());
  UpdateSmoke(kSmokeFade);
  // An open window ends the tap without a word. A closed one gets the remark only if the joint
  // survived.
  if (CheckJointSuffocated() || WindowOpen()) return;
  GameShout("window.close.soffocation");
}

void DrugJointRoomManager::ClickDoor() { LoadScene(DrugScenes::DrugJointExterior, SoundFx::WoodDoorClose); }

// ---------------------------------------------------------------- items on the room

void DrugJointRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  const auto is = [&c](const char* a, const char* b) { return Is(c, a, b); };
  // Matches the towel dry or wet, for targets where the difference does not matter. The door needs
  // the wet one, so it has its own two tests.
  const auto towel = [&is](const char* object) { return is(Drug::Towell, object) || is(Drug::TowellWet, object); };
  if (is(Drug::TowellWet, Drug::RoomDoor)) {
    RemoveItem(Drug::TowellWet);
    PlaySound(SoundFx::Textile2);
    FadeInSprite(Drug::TowellWet);
    // The flag has to be written before SealedWithout, or this seal would be missing from both the
    // smoke and the death test.
    SetFlagAndProgress(PrefsKeysDrug::TowelUsed);
    ShowSpot(Drug::TowellWet, true);
    SealedWithout("towell.wet.soffocation");
  } else if (is(Drug::Towell, Drug::RoomDoor)) {
    GameShout("towel.should.be.wet");
  } else if (towel(Drug::Joint)) {
    GameShout("use.towell.on.joint");
  } else if (is(Drug::Waters, Drug::Joint)) {
    GameShout("use.waters.on.joint");
  } else if (is(Drug::Nylon, Drug::Ventilation)) {
    GameShout("use.nylon.on.ventilation");
  } else if (is(Drug::Tape, Drug::Ventilation)) {
    GameShout("use.tape.on.ventilation");
  } else if (is(Drug::AluminumFoil, Drug::Ventilation)) {
    GameShout("use.foil.on.ventilation");
  } else if (towel(Drug::Ventilation)) {
    GameShout("use.towell.on.ventilation");
  } else if (is(Drug::MosquitoNet, Drug::Window)) {
    GameShout("use.net.on.window.room");
  } else if (is(Drug::Batteries, Drug::Recorder)) {
    // These replies are for the recorder still lying in the room. Once it is carried, a cassette
    // used on it goes through DoDrugItemsCombinations.
    GameShout("use.batteries.on.recorder");
  } else if (is(Drug::Casette, Drug::Recorder) || is(Drug::CasetteMusicRegular, Drug::Recorder)) {
    GameShout("pick.up.first");
  } else if (is(Drug::NylonTape, Drug::Ventilation)) {
    Tools::FadeOutSkeleton(paper1, kSmokeFade);
    Tools::FadeOutSkeleton(paper2, kSmokeFade);
    RemoveItem(Drug::NylonTape);
    PlaySound(SoundFx::Textile1);
    FadeInSprite(Drug::NylonTape);
    SetFlagAndProgress(PrefsKeysDrug::VentilationClogged);
    SealedWithout("nylon.tape.soffocation");
  } else {
    CombinationFailed();
  }
}

// The object paths can be set from scene data, while the found pointers and the opening guard stay
// out because they are run-time state.
void DrugJointRoomManager::Describe(eng::TypeBuilder<DrugJointRoomManager>& t) {
  t.Field("jointObject", &DrugJointRoomManager::jointObject)
      .Field("paper1Object", &DrugJointRoomManager::paper1Object)
      .Field("paper2Object", &DrugJointRoomManager::paper2Object)
      .Field("smokeObject", &DrugJointRoomManager::smokeObject)
      .Field("smokeLowObject", &DrugJointRoomManager::smokeLowObject)
      .Field("smokeMedObject", &DrugJointRoomManager::smokeMedObject)
      .Field("smokeHighObject", &DrugJointRoomManager::smokeHighObject)
      .Method("PickupTowell", &DrugJointRoomManager::PickupTowell)
      .Method("PickupBatteries", &DrugJointRoomManager::PickupBatteries)
      .Method("PickupMosquitoNet", &DrugJointRoomManager::PickupMosquitoNet)
      .Method("PickupRecorder", &DrugJointRoomManager::PickupRecorder)
      .Method("ClickJoint", &DrugJointRoomManager::ClickJoint)
      .Method("ClickVentilation", &DrugJointRoomManager::ClickVentilation)
      .Method("ClickWindow", &DrugJointRoomManager::ClickWindow)
      .Method("ClickDoor", &DrugJointRoomManager::ClickDoor)
      .Method("ShowJointOptions", &DrugJointRoomManager::ShowJointOptions)
      .Method("ExitJointConversation", &DrugJointRoomManager::ExitJointConversation);
}

CASEWORK_COMPONENT(DrugJointRoomManager);

}  // namespace game
