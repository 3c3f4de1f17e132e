/*
 * Runs the conversation scene around a case. Awake collects the figures, Start hides them and
 * shows the group of the current case, and after a short delay StartDialog picks the opening or
 * closing conversation from the EndMission flag. The last line's trigger comes back by name
 * through the method resolver to OpeningEnds or ClosingEnds, which restore the current mission and
 * load the next scene. Meanwhile Update compares the dialogue's speaker with the figures' talk
 * animations. The leaving_ flag lets just one ending through.
 */
#include "game/flow/interview_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/flow/flow_links.h"
#include "game/flow/mission_utils.h"
#include "game/hud/hud.h"
#include "game/localization/localization_manager.h"
#include "game/scene/scene_transition.h"
#include "game/state/general.h"
#include "game/state/cases.h"
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(InterviewManager);

namespace {

constexpr const char* kTalk = "talk";
constexpr const char* kTalkStop = "talk-stop";

// Track 1 carries the talking. A figure counts as idle when the track is empty or holds the stop
// animation, even if that is still playing, so it can start talking again at once. The pointer
// must not be null.
bool IsIdle(eng::SkeletonAnimation* figure) {
  const std::string current = figure->CurrentAnimationName(1);
  return current.empty() || current == kTalkStop;
}
bool IsTalking(eng::SkeletonAnimation* figure) { return figure && figure->CurrentAnimationName(1) == kTalk; }
void Talk(eng::SkeletonAnimation* figure) {
  if (figure) figure->SetAnimation(1, kTalk, true);
}
void StopTalking(eng::SkeletonAnimation* figure) {
  // A figure that has not talked has an empty track and is left alone, so it does not play a stop
  // movement out of nowhere.
  if (figure && !figure->CurrentAnimationName(1).empty()) figure->SetAnimation(1, kTalkStop, false);
}
eng::SkeletonAnimation* SkeletonOf(eng::World& w, std::string_view path) {
  eng::GameObject* o = w.Find(path);
  return o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
}
eng::SkeletonAnimation* FigureIn(eng::GameObject* group, std::string_view name) {
  eng::GameObject* o = group ? group->FindDeep(name) : nullptr;
  return o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
}

}  // namespace

// "<Case>ConversationStart" / "<Case>ConversationEnd": the case part names a registered case.
static InterviewManager::Member ResolveConversationEnd(std::string_view name) {
  for (const CaseRecord* record : Cases::All()) {
    if (!name.starts_with(record->name)) continue;
    const std::string_view rest = name.substr(record->name.size());
    // The remainder must match exactly, which keeps names that begin alike apart. With cases "Ann"
    // and "Anna", "AnnaConversationEnd" leaves "aConversationEnd" under Ann, matches nothing, and
    // the loop goes on to Anna.
    if (rest == "ConversationStart") return &InterviewManager::OpeningEnds;
    if (rest == "ConversationEnd") return &InterviewManager::ClosingEnds;
  }
  return nullptr;
}

void InterviewManager::Describe(eng::TypeBuilder<InterviewManager>& t) {
  t.MethodResolver(ResolveConversationEnd)
      .Method("ClickScientist", &InterviewManager::ClickScientist)
      .Method("ShowScientistOptions", &InterviewManager::ShowScientistOptions)
      .Method("ExitScientistConversation", &InterviewManager::ExitScientistConversation)
      .Method("StartDialog", &InterviewManager::StartDialog)
      .Method("RestoreSceneState", &InterviewManager::RestoreSceneState)
      .Method("DestroyMusic", &InterviewManager::DestroyMusic);
}

std::string InterviewManager::DialogKey(std::string_view m, bool end) {
  std::string key = end ? "end." : "start.";
  // For "Alpha" at the end of a case the key becomes "end.alpha". The cast to unsigned char is
  // needed because tolower is undefined for negative values, which a plain char can hold.
  for (char c : m) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

void InterviewManager::Awake() {
  scientist = SkeletonOf(world(), "Scientist");
  // Found while the scene still shows them all; Start hides them.
  for (const CaseRecord* record : Cases::All()) {
    // A group that the scene lacks is stored as null, and GroupOf then answers the same as for a
    // case without an entry.
    if (!record->interview.group.empty()) groups_[record->name] = world().Find(record->interview.group);
  }
}

eng::GameObject* InterviewManager::GroupOf(const CaseRecord* record) const {
  if (!record) return nullptr;
  const auto it = groups_.find(record->name);
  return it == groups_.end() ? nullptr : it->second;
}

void InterviewManager::Start() {
  InputLock::ReleaseAll();  // the interview starts with input free, whatever came before
  if (HUD* hud = HUD::Instance()) {
    hud->TurnOffTutorial();
    hud->HideAllIcons();
  }
  FlowLinks::HideLoading();
  // Every group is hidden here so that RestoreSceneState has only the current one to show.
  for (const CaseRecord* record : Cases::All()) {
    if (eng::GameObject* group = GroupOf(record)) group->SetActive(false);
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) {
    // With the effects volume at 0.5 the ambience plays at 0.2 * 0.5 = 0.1. The preference is read
    // once, when the scene starts.
    const float volume = kAmbienceVolume * Tools::GetPrefGlobalFloat(PrefsKeys::VolumeSfx, 1);
    sounds->PlaySound(SoundFx::InterviewBkg1, volume, true);
    sounds->PlaySound(SoundFx::InterviewBkg2, volume, true);
  }
  LocalizationManager::Reload(Missions::Interview);
  mission = Tools::GetPrefGlobalString(PrefsKeys::CurrentInterview, Cases::FirstName());
  // The default above covers a missing key; this covers a key stored with empty text.
  if (mission.empty()) mission = Cases::FirstName();
  // Only an opening conversation records this scene as the last one played. A closing one has that
  // record deleted in StartDialog.
  if (!Tools::GetPrefGlobalBool(PrefsKeys::EndMission, false)) {
    HUD::FadingScene = false;
    Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, Missions::Interview);
  }
  // Needs the mission chosen above and the groups already hidden.
  RestoreSceneState();
  StartRoutine(DialogAfterDelay());
}

eng::Routine InterviewManager::DialogAfterDelay() {
  co_await eng::WaitSeconds(kDialogDelay);
  StartDialog();
}

void InterviewManager::RestoreSceneState() {
  const CaseRecord* record = Cases::Find(mission);
  eng::GameObject* group = GroupOf(record);
  // An unknown mission gives a null record, and that gives a null group, so this one test covers
  // both pointers used below.
  if (!group) return;
  group->SetActive(true);
  if (record->interview.onShown) record->interview.onShown(*group);
}

void InterviewManager::StartDialog() {
  // Read into a local because the stored flag is cleared below, while the choice is still needed
  // after that.
  const bool end = Tools::GetPrefGlobalBool(PrefsKeys::EndMission, false);
  // The interview counts as the current mission while people talk; DestroyMusic puts the case
  // back.
  Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Interview);
  bool shown = false;
  if (HUD* hud = HUD::Instance(); hud && hud->dialogController) {
    shown = hud->dialogController->ShowDialog(DialogKey(mission, end));
  }
  Tools::SetPrefGlobalBool(PrefsKeys::EndMission, false);
  // The case is over: continue must no longer lead back into it.
  if (end) Tools::DeletePrefsGlobalKey(PrefsKeys::LastScenePlayedGlobal);
  // From here the trigger on the conversation's last line is what leaves the scene.
  if (shown) return;
  // No conversation to wait for (its key is missing from the dialogue file): the interview goes
  // on to where that conversation's last line would have led, instead of hanging.
  eng::log::Error("The interview has no dialog \"", DialogKey(mission, end), "\"; going on without it");
  if (end) {
    ClosingEnds();
  } else {
    OpeningEnds();
  }
}

void InterviewManager::DestroyMusic() {
  if (SoundsManager* sounds = SoundsManager::Instance()) {
    sounds->DestroyAudioSource(SoundFx::InterviewBkg1);
    sounds->DestroyAudioSource(SoundFx::InterviewBkg2);
  }
  // More than sound ends here: both endings rely on this to make the case current again before
  // they go on.
  Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, mission);
}

void InterviewManager::OpeningEnds() {
  // Set by whichever ending comes first, so a repeated trigger cannot start a second scene load.
  // ClickScientist checks it as well.
  if (leaving_) return;
  leaving_ = true;
  DestroyMusic();
  if (const CaseRecord* record = Cases::Find(mission); record && record->interview.scientistStopsOnOpeningEnd) {
    StopTalking(scientist);
  }
  // Start loaded the interview's texts; the case's own are loaded before the next scene is
  // requested.
  LocalizationManager::Reload(mission);
  Tools::LoadScene("Machine", kToMachineFade, SoundFx::None);
}

void InterviewManager::ClosingEnds() {
  if (leaving_) return;
  leaving_ = true;
  DestroyMusic();  // the current mission is this interview's again from here
  const std::string current = Tools::GetCurrentMission();
  // Getting the same mission back is read as having no case after it. If B follows A, then A leads
  // to the carousel, and B, which returns B, leads to the ending.
  if (MissionUtils::GetNextMission(current) != current) {
    Tools::LoadScene("Carrousel", kToCarrouselFade, SoundFx::None);
    return;
  }
  // The last case's closing conversation: the game's ending follows.
  Tools::SetPrefGlobalBool(PrefsKeys::Ending, true);
  Tools::LoadScene("Ending", kToCarrouselFade, SoundFx::None);
}

// ---------------------------------------------------------------- the Scientist

void InterviewManager::ClickScientist() {
  if (General::ShowingModal || leaving_) return;
  HUD* hud = HUD::Instance();
  // A click during a conversation is ignored, so it cannot replace the lines being shown.
  if (!hud || !hud->dialogController || hud->IsDialogShowing()) return;
  // The flag lives in the interview's own scope, whatever mission is current right now.
  const std::string key = std::string(PrefsKeys::CharacterTalked) + (scientist ? scientist->gameObject().name : "Scientist");
  if (Tools::GetPrefBool(Missions::Interview, key, false)) {
    ShowScientistOptions();
    return;
  }
  // Marked on the first click, which plays the hit line; later clicks go straight to the options.
  Tools::SetPrefBool(Missions::Interview, key, true);
  hud->dialogController->ShowDialog(kHitScientist);
}

void InterviewManager::ShowScientistOptions() {
  if (HUD* hud = HUD::Instance(); hud && hud->dialogController) hud->dialogController->ShowOptions(kScientistOptions);
}

void InterviewManager::ExitScientistConversation() { StopTalking(scientist); }

// ---------------------------------------------------------------- talking

std::vector<eng::SkeletonAnimation*> InterviewManager::FiguresOf(std::string_view m) const {
  std::vector<eng::SkeletonAnimation*> figures;
  const CaseRecord* record = Cases::Find(m);
  eng::GameObject* group = GroupOf(record);
  if (!group) return figures;
  for (const std::string& speaker : record->interview.speakers) {
    // Speakers without a skeleton below the group are skipped, so the result can be shorter than
    // the case's list.
    if (eng::SkeletonAnimation* figure = FigureIn(group, speaker)) figures.push_back(figure);
  }
  return figures;
}

eng::SkeletonAnimation* InterviewManager::FigureOf(std::string_view speaker) const {
  const CaseRecord* record = Cases::Find(mission);
  if (!record) return nullptr;
  const auto& speakers = record->interview.speakers;
  // Only names in the case's speaker list count. Without this, any object in the group that shares
  // the name and has a skeleton could be animated.
  if (std::find(speakers.begin(), speakers.end(), speaker) == speakers.end()) return nullptr;
  return FigureIn(GroupOf(record), speaker);
}

void InterviewManager::Update() { TalkAnimations(); }

void InterviewManager::TalkAnimations() {
  HUD* hud = HUD::Existing();
  if (!hud || !hud->dialogController) return;
  const std::string& speaker = hud->dialogController->actor;
  const bool talking = hud->dialogController->IsOpponentTalking();
  // One figure talks at a time: the Scientist or one of the case's clients.
  if (speaker == "Scientist" && scientist) {
    // Runs every frame, so the talk loop is set only on the change from idle. Setting it each time
    // would keep restarting it from its first frame.
    if (talking && IsIdle(scientist)) {
      for (eng::SkeletonAnimation* figure : FiguresOf(mission)) StopTalking(figure);
      Talk(scientist);
    } else if (!talking && IsTalking(scientist)) {
      StopTalking(scientist);
    }
    return;
  }
  eng::SkeletonAnimation* own = FigureOf(speaker);
  if (!own) return;
  if (talking && IsIdle(own)) {
    // The Scientist is not among the case's figures, so he has to be stopped separately from the
    // loop.
    StopTalking(scientist);
    for (eng::SkeletonAnimation* figure : FiguresOf(mission)) {
      if (figure != own) StopTalking(figure);
    }
    Talk(own);
  } else if (!talking && IsTalking(own)) {
    StopTalking(own);
  }
}

}  // namespace game
