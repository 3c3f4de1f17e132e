/*
 * Draws the living room from the party's state and lets the player change it through music. Start
 * looks the characters up once, and RestoreSceneState then switches on DrugParty::State() to dress
 * the room as killed, quiet, excited or chill. Using a cassette on the speakers writes the flags
 * and changes the music first, then runs a black screen whose middle callback swaps the characters
 * without leaving the room. ClickExtasis sets currentTalker, Update moves that form's mouth along
 * with the dialogue, and ExitExtasisConversation clears it again.
 */
#include "game/missions/drug/drug_extasis_living_manager.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/talk_animation.h"
#include "game/hud/hud.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/drug_party_state.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/panel_checks.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

using DrugParty::PartyState;
using DrugRoomTools::Playing;

// Scene names, most of them used both by the Show methods and by the middle callbacks.
// kManSleeping and kWomanCouch name tap spots, so hiding the matching skeletons does not cover
// them.
constexpr const char* kChillShadow = "ExtasisChillShadow";
constexpr const char* kSleepingShadow = "GuySleepingShadow";
constexpr const char* kExtasisDead = "ExtasisDead";
constexpr const char* kManSleeping = "ManSleeping";
constexpr const char* kWomanCouch = "WomanCouch";

}  // namespace

// The lookups come before EnterLocationRoom, because restoring the room works through these
// pointers. A character that isn't found stays null, which is why the loops below test each one.
void DrugExtasisLivingManager::Start() {
  DrugBaseManager::Start();
  extasisDancing = FindSkeleton(extasisDancingObject);
  extasisChill = FindSkeleton(extasisChillObject);
  guy = FindSkeleton(guyObject);
  woman = FindSkeleton(womanObject);
  guySleeping = FindSkeleton(guySleepingObject);
  guySleeping2 = FindSkeleton(guySleeping2Object);
  womanCouch = FindSkeleton(womanCouchObject);
  couple = FindSkeleton(coupleObject);
  speakers = FindSkeleton(speakersObject);
  door = FindSkeleton(doorObject);
  eng::GameObject* t = FindObject(tempObject);
  // Without the display object the pointer stays null, and UpdateTemp then does nothing.
  temp = t ? t->GetComponent<eng::Text>() : nullptr;
  EnterLocationRoom(PrefsKeysDrug::LastScenePlayedParty);
}

void DrugExtasisLivingManager::Update() {
  if (!currentTalker || !currentTalker->gameObject().activeInHierarchy()) return;
  const DialogController* presenter = DialogController::Find(world());
  // With no dialogue presenter the talker counts as silent, so the stop clip is the one asked for.
  const bool talking = presenter && presenter->IsOpponentTalking();
  // The seated pill has one pair of talk clips, the dancer one pair for each dance. In Excited the
  // dancer uses "talk-2", which goes with "dance-2"; in Chill it uses "talk-1", which goes with
  // "dance-1".
  if (currentTalker == extasisChill) {
    UpdateTalkAnimation(*currentTalker, talking, "talk", "talk-stop");
  } else if (DrugParty::State() == PartyState::Excited) {
    UpdateTalkAnimation(*currentTalker, talking, "talk-2", "talk-stop-2");
  } else {
    UpdateTalkAnimation(*currentTalker, talking, "talk-1", "talk-stop-1");
  }
}

// ---- restore

void DrugExtasisLivingManager::RestoreSceneState() {
  // Has to run before State() is read further down, so that the switch sees its outcome.
  DrugParty::CheckExtasisKilled();
  UpdateTemp();
  InitPickableObject(Drug::RemoteControl);
  RunGenericIdle(guySleeping, 2, 3);
  Play(extasisChill, 0, "idle", true);
  // AvoidDoorsEffect works for one entry only: it skips the door's swing here and is cleared
  // straight after, so the next restore plays the swing again.
  if (!Flag(PrefsKeysDrug::AvoidDoorsEffect)) Play(door, 0, "vaiven", false);
  SetFlag(PrefsKeysDrug::AvoidDoorsEffect, false);
  // One reason is enough to hide the chill cassette. After electronic music has replaced it in the
  // speakers its flag is off, but the cassette is back in the inventory, so Holds keeps it hidden.
  if (Flag(PrefsKeysDrug::CasetteChillMusicInSpeaker) || Flag(PrefsKeysDrug::CasetteMusicChillOn) ||
      Holds(Drug::CasetteMusicRegular)) {
    HideSpriteAndSpot(Drug::CasetteMusicRegular);
  }
  // The same test for the other cassette, which can also be held as CasetteBird or be recorded in
  // one of the flags. A new use of this cassette needs its own entry here, or it would show up in
  // the room again after being taken.
  if (Holds(Drug::Casette) || Holds(Drug::CasetteBird) || Flag(PrefsKeysDrug::GaveBirdsMusic) ||
      Flag(PrefsKeysDrug::CasetteMusicElectronicOn) || Flag(PrefsKeysDrug::CasetteElectonicInSpeaker) ||
      Flag(PrefsKeysDrug::CasetteBirdsOn) || Flag(PrefsKeysDrug::CasetteBlankOn)) {
    HideSpriteAndSpot(Drug::Casette);
  }
  // Killed is the one state that leaves the dead pill's sprite in view; the other three hide it
  // before dressing the room.
  switch (DrugParty::State()) {
    case PartyState::Killed: ShowKilled(); return;
    case PartyState::Quiet: HideSpriteAndSpot(kExtasisDead); ShowQuiet(); return;
    case PartyState::Excited: HideSpriteAndSpot(kExtasisDead); ShowExcited(); return;
    case PartyState::Chill: HideSpriteAndSpot(kExtasisDead); ShowChill(); return;
  }
}

void DrugExtasisLivingManager::ShowKilled() {
  for (eng::SkeletonAnimation* s : {extasisDancing, extasisChill, guySleeping, guySleeping2, womanCouch, couple, woman, guy}) {
    if (s) s->gameObject().SetActive(false);
  }
  // Stops Update from driving a talk animation on a form that has just been switched off.
  currentTalker = nullptr;
  HideSprite(kChillShadow);
  // The tap spots are separate from the skeletons and have to go with them, or taps would still
  // land on absent characters.
  for (const char* spot : {Drug::ExtasisChill, Drug::ExtasisDancer, kManSleeping, kWomanCouch}) ShowSpot(spot, false);
  Play(speakers, 0, "quiet", true);
  DrugRoomTools::StopMusic(MusicFx::ElectronicMusic);
}

// Hides only the dancing group. The seated pill, the sleepers and the couple are not switched off
// here.
void DrugExtasisLivingManager::ShowQuiet() {
  for (eng::SkeletonAnimation* s : {extasisDancing, woman, guy}) {
    if (s) s->gameObject().SetActive(false);
  }
  ShowSpot(Drug::ExtasisDancer, false);
  Play(speakers, 0, "quiet", true);
  // Plays on track 0, where RestoreSceneState has already started "idle", so a hot pill swaps that
  // clip for "hot".
  if (DrugParty::PillHot()) Play(extasisChill, 0, "hot", true);
}

// Gives the same picture as MiddleExcitedCallback, but for entering a room that is already
// excited. The two have to be changed together, or the room would look different after leaving and
// coming back.
void DrugExtasisLivingManager::ShowExcited() {
  DrugRoomTools::KeepMusic(MusicFx::ElectronicMusic, 1.f);
  for (eng::SkeletonAnimation* s : {guySleeping, guySleeping2, womanCouch, couple, extasisChill}) {
    if (s) s->gameObject().SetActive(false);
  }
  SetObjectActive(kSleepingShadow, false);
  for (const char* spot : {kWomanCouch, kManSleeping, Drug::ExtasisChill}) ShowSpot(spot, false);
  HideSprite(kChillShadow);
  for (eng::SkeletonAnimation* s : {woman, guy, extasisDancing}) Play(s, 0, "dance-2", true);
  Play(speakers, 0, "music-2", true);
}

// Only the seated pill gives way to the dancers here; unlike in ShowExcited, the sleepers, the
// woman on the couch and the couple are not hidden. MiddleChillCallback is its counterpart for the
// black screen.
void DrugExtasisLivingManager::ShowChill() {
  DrugRoomTools::KeepMusic(MusicFx::ChillMusic, kChillVolume);
  if (extasisChill) extasisChill->gameObject().SetActive(false);
  HideSprite(kChillShadow);
  ShowSpot(Drug::ExtasisChill, false);
  for (eng::SkeletonAnimation* s : {extasisDancing, guy, woman}) Play(s, 0, "dance-1", true);
  Play(speakers, 0, "music-1", true);
}

void DrugExtasisLivingManager::UpdateTemp() {
  if (temp) temp->text = std::to_string(DrugParty::ACTemp()) + "\u00B0";
}

// ---- the pill

void DrugExtasisLivingManager::ClickExtasis() {
  // The state decides which form answers: nobody when killed, the seated pill when quiet, the
  // dancer otherwise.
  const PartyState state = DrugParty::State();
  if (state == PartyState::Killed) {
    GameShout("comment.extasis.killed");
    return;
  }
  if (state == PartyState::Quiet) {
    currentTalker = extasisChill;
    // Later talks open the menu without the choice the pill's heat rules out, as the first
    // talk's last line does; the plain trigger would show both.
    if (Flag(std::string("CharacterTalked") + Drug::ExtasisChill)) {
      ShowExtasisChillOptions();
    } else {
      TriggerCharacterConversation(Drug::ExtasisChill, "hit.extasis.chill", "extasis.chill.options");
    }
    return;
  }
  currentTalker = extasisDancing;
  const bool acHot = DrugParty::AcHot();
  // Water is gone only when both sources are: the bottles are in the player's hands and the hose
  // is broken. With the bottles taken but the hose whole, this is false.
  const bool noWater = Holds(Drug::Waters) && Flag(PrefsKeysDrug::WaterHoseBroken);
  if (state == PartyState::Chill) {
    // In the chill state, lack of water or a heating air conditioner is enough by itself for the
    // "hot" dialogue.
    RoomLinks::ShowDialog(noWater || acHot ? "hit.extasis.dancing.relaxed.music.hot" : "hit.extasis.dancing.relaxed.music");
  } else if (!Holds(Drug::Waters)) {
    // The excited answers test the conditions in a fixed order, and the first one not met picks
    // the line. For example, with the bottles held and the hose broken but the air conditioner not
    // hot, the first two tests pass and "hit.extasis.dancing.exited" is shown; only with all three
    // met does the AC line come.
    RoomLinks::ShowDialog("hit.extasis.dancing.exited.waters");
  } else if (!Flag(PrefsKeysDrug::WaterHoseBroken)) {
    RoomLinks::ShowDialog("hit.extasis.dancing.exited.tap");
  } else if (!acHot) {
    RoomLinks::ShowDialog("hit.extasis.dancing.exited");
  } else {
    RoomLinks::ShowDialog("hit.extasis.dancing.AC");
  }
}

// Returns the one choice to leave out: option 3 when hot, option 4 when not, so the two are never
// offered together.
std::vector<std::string> DrugExtasisLivingManager::RemovedChillOptions(bool hot) {
  return {hot ? "extasis.chill.options.3" : "extasis.chill.options.4"};
}

// Reads the heat each time the menu opens, so a change since the last talk shows in the choices.
// Without a presenter nothing opens.
void DrugExtasisLivingManager::ShowExtasisChillOptions() {
  if (DialogController* presenter = DialogController::Find(world())) {
    presenter->ShowOptions("extasis.chill.options", RemovedChillOptions(DrugParty::PillHot()));
  }
}

// Sends the stop clip to both forms without asking which one talked. It goes to track 1, leaving
// the dance or idle on track 0 alone, and the dancer's suffix follows the state just as in Update.
void DrugExtasisLivingManager::ExitExtasisConversation() {
  Play(extasisDancing, 1, DrugParty::State() == PartyState::Excited ? "talk-stop-2" : "talk-stop-1", false);
  Play(extasisChill, 1, "talk-stop", false);
  currentTalker = nullptr;
}

// ---- the room

void DrugExtasisLivingManager::PickupRemoteControl() { PickUpItem(Drug::RemoteControl, true); }

void DrugExtasisLivingManager::PickupCasette() { PickUpItem(Drug::Casette, true); }

void DrugExtasisLivingManager::PickupCasettes() {
  // The speakers are asked about first, so a cassette that is playing gets its own answer. Only
  // when all three tests fail is a cassette picked up, which prevents a second copy.
  if (Flag(PrefsKeysDrug::CasetteChillMusicInSpeaker)) {
    GameShout("already.playing.chill.music");
  } else if (Flag(PrefsKeysDrug::CasetteMusicChillOn) || Holds(Drug::CasetteMusicRegular)) {
    GameShout("already.have.casette.music");
  } else {
    GameShout("comment.pick.up.music.casette");
    PickUpItem(Drug::CasetteMusicRegular, true);
  }
}

void DrugExtasisLivingManager::ClickAC() { GameShout("hit.party.ac"); }

void DrugExtasisLivingManager::ClickSpeakers() {
  switch (DrugParty::State()) {
    case PartyState::Killed:
      // Electronic music can still be playing when the speakers are tapped after the death: that
      // tap stops it, and later taps get the other comment.
      if (Playing(MusicFx::ElectronicMusic)) {
        DrugRoomTools::StopMusic(MusicFx::ElectronicMusic);
        GameShout("comment.turn.off.music");
      } else {
        GameShout("comment.no.music.after.death");
      }
      return;
    case PartyState::Quiet: GameShout("comment.speakers.off"); return;
    case PartyState::Excited: GameShout("comment.speakers.excited"); return;
    case PartyState::Chill: GameShout("comment.speakers.chill"); return;
  }
}

// Lowers both tracks without asking which one is on. ShowChill and ShowExcited ask for the room's
// own volume again on the way back.
void DrugExtasisLivingManager::Kitchen() {
  DrugRoomTools::LowerMusic(MusicFx::ChillMusic, kKitchenVolume);
  DrugRoomTools::LowerMusic(MusicFx::ElectronicMusic, kKitchenVolume);
  LoadScene(DrugScenes::DrugExtasisKitchen, SoundFx::SaloonDoor);
}

// ---- music into the speakers

void DrugExtasisLivingManager::PlayChillMusic() {
  // The change of music goes one way: electronic music can replace chill, but once it is in the
  // speakers, or the pill is dead, chill is refused and the cassette stays in the inventory.
  if (Flag(PrefsKeysDrug::CasetteElectonicInSpeaker) || DrugParty::State() == PartyState::Killed) {
    GameShout("no.need");
    return;
  }
  {
    // The inner braces end the save scope once the flags are written, before the music, the
    // inventory and the fade.
    Tools::SaveScope save;
    SetFlag(PrefsKeysDrug::ExtasisRelaxed, false);
    SetFlag(PrefsKeysDrug::ExtasisExcited, false);
    SetFlag(PrefsKeysDrug::CasetteChillMusicInSpeaker);
  }
  DrugRoomTools::KeepMusic(MusicFx::ChillMusic, kChillVolume);
  RemoveItem(Drug::CasetteMusicRegular);
  BlackScene(&DrugExtasisLivingManager::MiddleChillCallback, nullptr);
}

void DrugExtasisLivingManager::PlayElectronicMusic() {
  // The chill cassette comes back out of the speakers (its music may have stopped meanwhile,
  // by a quit: the cassette is never lost).
  if (Flag(PrefsKeysDrug::CasetteChillMusicInSpeaker) && !Holds(Drug::CasetteMusicRegular)) {
    // Must come before CasetteChillMusicInSpeaker is cleared below, since that flag is the sign
    // that there is a cassette to give back. The Holds test keeps it from being added twice.
    RoomLinks::AddItem(Drug::CasetteMusicRegular, true, true, false);
  }
  // Chill stops before electronic starts, so the two tracks don't play over each other.
  DrugRoomTools::StopMusic(MusicFx::ChillMusic);
  DrugRoomTools::KeepMusic(MusicFx::ElectronicMusic, 1.f);
  {
    Tools::SaveScope save;
    SetFlag(PrefsKeysDrug::ExtasisRelaxed, false);
    SetFlagAndProgress(PrefsKeysDrug::ExtasisExcited);
    SetFlag(PrefsKeysDrug::CasetteChillMusicInSpeaker, false);
    SetFlag(PrefsKeysDrug::CasetteElectonicInSpeaker);
  }
  RemoveItem(Drug::CasetteMusicElectronic);
  BlackScene(&DrugExtasisLivingManager::MiddleExcitedCallback, "comment.electronic.music");
}

// Shared by both kinds of music, which differ only in the middle they pass and in the closing
// shout; a null endShout means none. With no HUD there is no fade, but the middle and the shout
// still run at once, so the room ends up in the same state.
void DrugExtasisLivingManager::BlackScene(void (DrugExtasisLivingManager::*middle)(), const char* endShout) {
  HUD* hud = HUD::Instance();
  if (!hud) {
    (this->*middle)();
    if (endShout) GameShout(endShout);
    return;
  }
  // The callbacks run later and keep endShout as a bare pointer, so callers have to pass a string
  // that outlives the fade, such as a literal.
  hud->ShowTimePassed(
      "", [this, middle] { (this->*middle)(); },
      [endShout] {
        if (endShout) GameShout(endShout);
      },
      0, &gameObject());
}

// Does what ShowChill does and also switches the dancing group on, because ShowQuiet had switched
// it off when the room was entered.
void DrugExtasisLivingManager::MiddleChillCallback() {
  if (extasisChill) extasisChill->gameObject().SetActive(false);
  HideSprite(kChillShadow);
  ShowSpot(Drug::ExtasisChill, false);
  for (eng::SkeletonAnimation* s : {extasisDancing, guy, woman}) {
    if (s) s->gameObject().SetActive(true);
  }
  Play(extasisDancing, 0, "dance-1", true);
  Play(speakers, 0, "music-1", true);
  Play(guy, 0, "dance-1", true);
  Play(woman, 0, "dance-1", true);
  // Undoes the ShowSpot(false) from ShowQuiet, so the pill can be tapped in its dancing form.
  Tools::SetSpotlightActive(Drug::ExtasisDancer);
}

// Can follow either the quiet or the chill room. From quiet the dancers have to be switched on;
// from chill they already are, and only their clip changes from "dance-1" to "dance-2".
void DrugExtasisLivingManager::MiddleExcitedCallback() {
  for (eng::SkeletonAnimation* s : {woman, guy}) {
    if (s) s->gameObject().SetActive(true);
  }
  for (eng::SkeletonAnimation* s : {couple, guySleeping, guySleeping2, womanCouch, extasisChill}) {
    if (s) s->gameObject().SetActive(false);
  }
  SetObjectActive(kSleepingShadow, false);
  for (const char* spot : {kManSleeping, kWomanCouch, Drug::ExtasisChill}) ShowSpot(spot, false);
  // Activated before the loop below starts its dance, as with the other two dancers above.
  if (extasisDancing) extasisDancing->gameObject().SetActive(true);
  for (eng::SkeletonAnimation* s : {woman, guy, extasisDancing}) Play(s, 0, "dance-2", true);
  Tools::SetSpotlightActive(Drug::ExtasisDancer);
  HideSprite(kChillShadow);
  Play(speakers, 0, "music-2", true);
}

// The first matching pair wins, and a pair not listed ends in CombinationFailed. Only the two
// music cassettes change the party; the empty one and the bird one just get a remark.
void DrugExtasisLivingManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, Drug::Casette, Drug::Speakers)) {
    GameShout("casette.empty");
  } else if (Is(c, Drug::RemoteControl, Drug::AC)) {
    RoomLinks::HideInventory(true);
    PanelChecks::OpenPanel("Prefabs/Drug/RemoteControlModal", "RemoteControlModal");
  } else if (Is(c, Drug::CasetteMusicRegular, Drug::Speakers)) {
    PlayChillMusic();
  } else if (Is(c, Drug::CasetteMusicElectronic, Drug::Speakers)) {
    PlayElectronicMusic();
  } else if (Is(c, Drug::CasetteBird, Drug::Speakers)) {
    GameShout("use.casette.bird.on.speakers");
  } else if (Is(c, Drug::Waters, Drug::ExtasisDancer) || Is(c, Drug::Waters, Drug::ExtasisChill)) {
    GameShout("use.waters.on.extasis");
  } else {
    CombinationFailed();
  }
}

// Scene data, taps and dialogue triggers reach the members by these strings, so renaming one here
// means renaming it there too. PlayChillMusic and PlayElectronicMusic are left out because
// DoCombination calls them directly.
void DrugExtasisLivingManager::Describe(eng::TypeBuilder<DrugExtasisLivingManager>& t) {
  using M = DrugExtasisLivingManager;
  t.Field("extasisDancingObject", &M::extasisDancingObject)
      .Field("extasisChillObject", &M::extasisChillObject)
      .Field("guyObject", &M::guyObject)
      .Field("womanObject", &M::womanObject)
      .Field("guySleepingObject", &M::guySleepingObject)
      .Field("guySleeping2Object", &M::guySleeping2Object)
      .Field("womanCouchObject", &M::womanCouchObject)
      .Field("coupleObject", &M::coupleObject)
      .Field("speakersObject", &M::speakersObject)
      .Field("doorObject", &M::doorObject)
      .Field("tempObject", &M::tempObject)
      .Method("PickupRemoteControl", &M::PickupRemoteControl)
      .Method("PickupCasette", &M::PickupCasette)
      .Method("PickupCasettes", &M::PickupCasettes)
      .Method("ClickAC", &M::ClickAC)
      .Method("ClickSpeakers", &M::ClickSpeakers)
      .Method("ClickExtasis", &M::ClickExtasis)
      .Method("Kitchen", &M::Kitchen)
      .Method("ShowExtasisChillOptions", &M::ShowExtasisChillOptions)
      .Method("ExitExtasisConversation", &M::ExitExtasisConversation)
      .Method("MiddleChillCallback", &M::MiddleChillCallback)
      .Method("MiddleExcitedCallback", &M::MiddleExcitedCallback)
      .Method("UpdateTemp", &M::UpdateTemp);
}

CASEWORK_COMPONENT(DrugExtasisLivingManager);

}  // namespace game
