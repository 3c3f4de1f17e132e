/*
 * Runs a room with two separate tasks: sucking up the cocaine and recording the bird.
 * DoCombination starts both, and each holds lock_ until its fade or time-passed panel ends. The
 * cocaine's flags are saved before its fade begins, while the recording's are saved only in the
 * middle of the panel, so a recording cut short has to be made again. RestoreSceneState rebuilds
 * the room from those flags and starts the fan's loop, which ClickDoor stops.
 */
#include "game/missions/drug/drug_cocaine_office_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/localization/string_tools.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {
namespace {
constexpr const char* kCocaineDead = "CocaineDead";
}  // namespace

void DrugCocaineOfficeManager::Start() {
  DrugBaseManager::Start();
  // RestoreSceneState animates these skeletons and hangs a listener on the bird, so they have to
  // be found before it runs.
  cocaine = FindSkeleton(cocaineObject);
  fan = FindSkeleton(fanObject);
  bird = FindSkeleton(birdObject);
  EnterLocationRoom(PrefsKeysDrug::LastScenePlayedOffice);
}

void DrugCocaineOfficeManager::Update() { SyncTalk(cocaine); }

void DrugCocaineOfficeManager::OnDestroy() {
  // If the room goes in the middle of a recording or a fade, the callback that would release the
  // lock may never come.
  lock_.Release();
  DrugBaseManager::OnDestroy();
}

void DrugCocaineOfficeManager::RestoreSceneState() {
  Play(fan, 0, "movement", true);
  Play(fan, 1, "spin", true);
  if (bird) {
    // The song follows the bird's animation: an event named "sound" starts it, unless it is still
    // playing. RecordBird starts the same sound, and this check keeps the animation from laying a
    // second copy over it.
    bird->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name == "sound" && !DrugRoomTools::Playing(SoundFx::BirdSing)) DrugRoomTools::Sound(SoundFx::BirdSing);
    });
  }
  RunGenericIdle(bird, 3, 0);
  RunGenericIdle(cocaine, 2, 3);
  // The tape is hidden while it is in hand, while it is joined to the nylon, and after the
  // ventilation has been clogged.
  if (Flag(PrefsKeysDrug::VentilationClogged) || Holds(Drug::Tape) || Holds(Drug::NylonTape)) {
    HideSpriteAndSpot(Drug::Tape);
  }
  InitPickableObject(Drug::Cutter);
  if (Flag(PrefsKeysDrug::CocaineMelted)) {
    SetObjectActive(cocaineObject, false);
    // Cleared so that Update no longer passes the switched-off skeleton to SyncTalk.
    cocaine = nullptr;
    ShowSpot(Drug::Cocaine, false);
  } else {
    // The remains are part of the scene from the start, so they are hidden as long as the cocaine
    // is there.
    HideSprite(kCocaineDead);
  }
  DrugRoomTools::StartMusicIfSilent(MusicFx::FanLoop, kFanVolume);
}

// ---- the cocaine

void DrugCocaineOfficeManager::ClickCocaine() {
  TriggerCharacterConversation(Drug::Cocaine, "hit.cocaine", "cocaine.options");
}

void DrugCocaineOfficeManager::ShowCocaineOptions() { RoomLinks::ShowOptions("cocaine.options"); }

void DrugCocaineOfficeManager::ExitCocaineConversation() { Play(cocaine, 1, "talk-stop", false); }

void DrugCocaineOfficeManager::SuckUpCocaine() {
  lock_.Hold();
  SetFlag(PrefsKeysDrug::VacuumCleanerUsed);
  // Saved before the fade: if the game is quit halfway, RestoreSceneState finds the cocaine
  // already gone.
  SetFlagAndProgress(PrefsKeysDrug::CocaineMelted);
  RemoveItem(Drug::VacuumCleaner);
  PlaySound(SoundFx::VacuumCleaner);
  // The field is cleared at once to end the talk, so the fade and its callback work on this copy.
  eng::SkeletonAnimation* line = cocaine;
  cocaine = nullptr;  // no more talk: it is going
  Tools::FadeOutSkeleton(line, Tools::kSkeletonSpeed, Drug::Cocaine, [this, line] {
    lock_.Release();
    if (line) line->gameObject().SetActive(false);
  });
  FadeInElement(kCocaineDead);
  // The spot goes at once, while the sprite is still fading, so it no longer marks something that
  // is on its way out.
  ShowSpot(Drug::Cocaine, false);
  GameShout("comment.killing.cocaine");
}

// ---- the bird

void DrugCocaineOfficeManager::ClickWindow() { GameShout("hit.window.bird"); }

void DrugCocaineOfficeManager::ClickBird() { GameShout("hit.bird"); }

void DrugCocaineOfficeManager::RecordBird() {
  // Without a blank cassette nothing is set or locked. BirdRecorded clears this flag, so using the
  // recorder on the bird again after a recording ends here too.
  if (!Flag(PrefsKeysDrug::CasetteBlankOn)) {
    GameShout("use.recorder.on.bird.no.caseette");
    return;
  }
  // The button may still be on from a recording that was cut short. Then this block is skipped,
  // the remark is given once, and the recording starts over.
  if (!Flag(PrefsKeysDrug::RecordButtonOn)) {
    SetFlag(PrefsKeysDrug::RecordButtonOn);
    GameShout("comment.wait.for.bird");
  }
  // Said again on purpose: the second time the same shout gives its next line.
  GameShout("comment.wait.for.bird");
  // Held through the 1.5 seconds of song and the whole panel, and released by DelayedBlackScene on
  // both of its ways out.
  lock_.Hold();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::BirdSing);
  StartRoutine(DelayedBlackScene());
}

eng::Routine DrugCocaineOfficeManager::DelayedBlackScene() {
  co_await eng::WaitSeconds{kRecordingDelay};
  HUD* hud = HUD::Instance();
  // Without a HUD the steps keep the panel's order: save the recording, release the input, then
  // comment.
  if (!hud) {
    BirdRecorded();
    lock_.Release();
    GameShout("comment.bird.recorded");
    co_return;
  }
  hud->ShowTimePassed(
      StringTools::GetString("minutes_later", kRecordingMinutes), [this] { BirdRecorded(); },
      [this] {
        // Released in the last callback rather than in the middle one, so taps stay off while the
        // screen is black.
        lock_.Release();
        GameShout("comment.bird.recorded");
      },
      kTimePassedText, &gameObject());
}

void DrugCocaineOfficeManager::BirdRecorded() {
  // The four changes belong together: the button goes up, and the cassette in the recorder turns
  // from blank to bird song. Stopping halfway could leave it marked as both or as neither.
  Tools::SaveScope save;
  SetFlag(PrefsKeysDrug::RecordButtonOn, false);
  SetFlag(PrefsKeysDrug::CasetteBlankOn, false);
  SetFlag(PrefsKeysDrug::CasetteBirdsOn);
  SetFlagAndProgress(PrefsKeysDrug::BirdSongRecorded);
}

// ---- leaving

void DrugCocaineOfficeManager::PickupCutter() { PickUpItem(Drug::Cutter, true); }

void DrugCocaineOfficeManager::PickupTape() { PickUpItem(Drug::Tape, true); }

void DrugCocaineOfficeManager::ClickDoor() {
  // The fan belongs to this room alone. RestoreSceneState starts its loop again on the next visit
  // if it is silent.
  DrugRoomTools::StopMusic(MusicFx::FanLoop);
  LoadScene(DrugScenes::DrugCocaineHallway, SoundFx::WoodDoorClose);
}

void DrugCocaineOfficeManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // The bird sits at the window, so the recorder works on either one.
  if (Is(c, Drug::Recorder, Drug::Bird) || Is(c, Drug::Recorder, Drug::Window)) {
    RecordBird();
  } else if (Is(c, Drug::Casette, Drug::Bird)) {
    GameShout("use.casette.directly.on.bird");
  } else if (Is(c, Drug::VacuumCleaner, Drug::Cocaine)) {
    // A clogged vacuum cleaner only makes its broken sound and earns a remark; it stays with the
    // player for another try.
    if (Flag(PrefsKeysDrug::VacuumUnclogged)) {
      SuckUpCocaine();
    } else {
      PlaySound(SoundFx::VacuumBroken);
      GameShout("clogged.vacuum");
    }
  } else {
    CombinationFailed();
  }
}

void DrugCocaineOfficeManager::Describe(eng::TypeBuilder<DrugCocaineOfficeManager>& t) {
  t.Field("cocaineObject", &DrugCocaineOfficeManager::cocaineObject)
      .Field("fanObject", &DrugCocaineOfficeManager::fanObject)
      .Field("birdObject", &DrugCocaineOfficeManager::birdObject)
      .Method("ClickCocaine", &DrugCocaineOfficeManager::ClickCocaine)
      .Method("PickupCutter", &DrugCocaineOfficeManager::PickupCutter)
      .Method("PickupTape", &DrugCocaineOfficeManager::PickupTape)
      .Method("ClickWindow", &DrugCocaineOfficeManager::ClickWindow)
      .Method("ClickBird", &DrugCocaineOfficeManager::ClickBird)
      .Method("ClickDoor", &DrugCocaineOfficeManager::ClickDoor)
      .Method("ShowCocaineOptions", &DrugCocaineOfficeManager::ShowCocaineOptions)
      .Method("ExitCocaineConversation", &DrugCocaineOfficeManager::ExitCocaineConversation);
}

CASEWORK_COMPONENT(DrugCocaineOfficeManager);

}  // namespace game
