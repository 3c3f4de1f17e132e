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
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(InterviewManager);

namespace {

constexpr const char* kTalk = "talk";
constexpr const char* kTalkStop = "talk-stop";

bool IsIdle(eng::SkeletonAnimation* figure) {
  const std::string current = figure->CurrentAnimationName(1);
  return current.empty() || current == kTalkStop;
}
bool IsTalking(eng::SkeletonAnimation* figure) { return figure && figure->CurrentAnimationName(1) == kTalk; }
void Talk(eng::SkeletonAnimation* figure) {
  if (figure) figure->SetAnimation(1, kTalk, true);
}
void StopTalking(eng::SkeletonAnimation* figure) {
  if (figure && !figure->CurrentAnimationName(1).empty()) figure->SetAnimation(1, kTalkStop, false);
}
eng::SkeletonAnimation* SkeletonOf(eng::World& w, std::string_view path) {
  eng::GameObject* o = w.Find(path);
  return o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
}

}  // namespace

void InterviewManager::Describe(eng::TypeBuilder<InterviewManager>& t) {
  t.Method("MonsterConversationStart", &InterviewManager::MonsterConversationStart)
      .Method("DogConversationStart", &InterviewManager::DogConversationStart)
      .Method("FireConversationStart", &InterviewManager::FireConversationStart)
      .Method("OldLadyConversationStart", &InterviewManager::OldLadyConversationStart)
      .Method("WarConversationStart", &InterviewManager::WarConversationStart)
      .Method("DrugConversationStart", &InterviewManager::DrugConversationStart)
      .Method("MonsterConversationEnd", &InterviewManager::MonsterConversationEnd)
      .Method("DogConversationEnd", &InterviewManager::DogConversationEnd)
      .Method("FireConversationEnd", &InterviewManager::FireConversationEnd)
      .Method("OldLadyConversationEnd", &InterviewManager::OldLadyConversationEnd)
      .Method("WarConversationEnd", &InterviewManager::WarConversationEnd)
      .Method("DrugConversationEnd", &InterviewManager::DrugConversationEnd)
      .Method("ClickScientist", &InterviewManager::ClickScientist)
      .Method("ShowScientistOptions", &InterviewManager::ShowScientistOptions)
      .Method("ExitScientistConversation", &InterviewManager::ExitScientistConversation)
      .Method("StartDialog", &InterviewManager::StartDialog)
      .Method("RestoreSceneState", &InterviewManager::RestoreSceneState)
      .Method("DestroyMusic", &InterviewManager::DestroyMusic);
}

std::string InterviewManager::DialogKey(std::string_view m, bool end) {
  std::string key = end ? "end." : "start.";
  for (char c : m) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::string_view InterviewManager::SpeakerOf(std::string_view m) {
  if (m == Missions::Dog) return "Hollis";
  if (m == Missions::OldLady) return "OldLady";
  if (m == Missions::War) return "Veteran";
  if (m == Missions::Drug) return "DrugMan";
  if (m == Missions::Fire) return "FireMan";
  return "";
}

void InterviewManager::Awake() {
  eng::World& w = world();
  scientist = SkeletonOf(w, "Scientist");
  monster = w.Find("MonsterGroup");
  dog = w.Find("DogGroup");
  oldLady = w.Find("OldLadyGroup");
  war = w.Find("WarGroup");
  drug = w.Find("DrugGroup");
  fire = w.Find("FireGroup");
  auto figure = [](eng::GameObject* group, std::string_view name) -> eng::SkeletonAnimation* {
    eng::GameObject* o = group ? group->FindDeep(name) : nullptr;
    return o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
  };
  boy = figure(monster, "Boy");
  mother = figure(monster, "Mother");
  womanDog = figure(dog, "Hollis");
  oldLadyFigure = figure(oldLady, "OldLady");
  veteran = figure(war, "Veteran");
  drugMan = figure(drug, "DrugMan");
  fireMan = figure(fire, "FireMan");
}

void InterviewManager::Start() {
  General::ActionsInactive = false;
  if (HUD* hud = HUD::Instance()) {
    hud->TurnOffTutorial();
    hud->HideAllIcons();
  }
  FlowLinks::HideLoading();
  for (eng::GameObject* group : {monster, dog, oldLady, war, drug, fire}) {
    if (group) group->SetActive(false);
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) {
    const float volume = kAmbienceVolume * Tools::GetPrefGlobalFloat(PrefsKeys::VolumeSfx, 1);
    sounds->PlaySound(SoundFx::InterviewBkg1, volume, true);
    sounds->PlaySound(SoundFx::InterviewBkg2, volume, true);
  }
  LocalizationManager::Reload(Missions::Interview);
  mission = Tools::GetPrefGlobalString(PrefsKeys::CurrentInterview, Missions::Monster);
  if (mission.empty()) mission = Missions::Monster;
  if (!Tools::GetPrefGlobalBool(PrefsKeys::EndMission, false)) {
    HUD::FadingScene = false;
    Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, Missions::Interview);
  }
  RestoreSceneState();
  StartRoutine(DialogAfterDelay());
}

eng::Routine InterviewManager::DialogAfterDelay() {
  co_await eng::WaitSeconds(kDialogDelay);
  StartDialog();
}

void InterviewManager::RestoreSceneState() {
  if (mission == Missions::Monster) {
    if (monster) monster->SetActive(true);
  } else if (mission == Missions::Dog) {
    if (dog) dog->SetActive(true);
    if (womanDog) {
      womanDog->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
        if (e.name != "bark") return;
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::SmallDogBark);
      });
    }
  } else if (mission == Missions::OldLady) {
    if (oldLady) oldLady->SetActive(true);
    if (oldLadyFigure) {
      oldLadyFigure->SetAnimation(3, "cat-tail", true);
      oldLadyFigure->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
        if (e.name != "meow") return;
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Cat);
      });
    }
  } else if (mission == Missions::War) {
    if (war) war->SetActive(true);
  } else if (mission == Missions::Drug) {
    if (drug) drug->SetActive(true);
  } else if (mission == Missions::Fire) {
    if (fire) fire->SetActive(true);
  }
}

void InterviewManager::StartDialog() {
  const bool end = Tools::GetPrefGlobalBool(PrefsKeys::EndMission, false);
  Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Interview);
  if (HUD* hud = HUD::Instance(); hud && hud->dialogController) hud->dialogController->ShowDialog(DialogKey(mission, end));
  Tools::SetPrefGlobalBool(PrefsKeys::EndMission, false);
  // The case is over: continue must no longer lead back into it.
  if (end) Tools::DeletePrefsGlobalKey(PrefsKeys::LastScenePlayedGlobal);
}

void InterviewManager::DestroyMusic() {
  if (SoundsManager* sounds = SoundsManager::Instance()) {
    sounds->DestroyAudioSource(SoundFx::InterviewBkg1);
    sounds->DestroyAudioSource(SoundFx::InterviewBkg2);
  }
  Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, mission);
}

void InterviewManager::OpeningEnds() {
  if (leaving_) return;
  leaving_ = true;
  DestroyMusic();
  if (mission == Missions::Dog || mission == Missions::OldLady || mission == Missions::War) StopTalking(scientist);
  LocalizationManager::Reload(mission);
  Tools::LoadScene("Machine", kToMachineFade, SoundFx::None);
}

void InterviewManager::ClosingEnds() {
  if (leaving_) return;
  leaving_ = true;
  DestroyMusic();
  Tools::LoadScene("Carrousel", kToCarrouselFade, SoundFx::None);
}

void InterviewManager::DrugConversationEnd() {
  if (leaving_) return;
  leaving_ = true;
  DestroyMusic();  // the current mission is this interview's again from here
  const std::string current = Tools::GetCurrentMission();
  if (MissionUtils::GetNextMission(current) != current) {
    Tools::LoadScene("Carrousel", kToCarrouselFade, SoundFx::None);
    return;
  }
  Tools::SetPrefGlobalBool(PrefsKeys::Ending, true);
  Tools::LoadScene("Ending", kToCarrouselFade, SoundFx::None);
}

// ---------------------------------------------------------------- the Scientist

void InterviewManager::ClickScientist() {
  if (General::ShowingModal || leaving_) return;
  HUD* hud = HUD::Instance();
  if (!hud || !hud->dialogController || hud->IsDialogShowing()) return;
  // The flag lives in the interview's own scope, whatever mission is current right now.
  const std::string key = std::string(PrefsKeys::CharacterTalked) + (scientist ? scientist->gameObject().name : "Scientist");
  if (Tools::GetPrefBool(Missions::Interview, key, false)) {
    ShowScientistOptions();
    return;
  }
  Tools::SetPrefBool(Missions::Interview, key, true);
  hud->dialogController->ShowDialog(kHitScientist);
}

void InterviewManager::ShowScientistOptions() {
  if (HUD* hud = HUD::Instance(); hud && hud->dialogController) hud->dialogController->ShowOptions(kScientistOptions);
}

void InterviewManager::ExitScientistConversation() { StopTalking(scientist); }

// ---------------------------------------------------------------- talking

eng::SkeletonAnimation* InterviewManager::FigureOf(std::string_view speaker) const {
  if (speaker == "Hollis") return womanDog;
  if (speaker == "OldLady") return oldLadyFigure;
  if (speaker == "Veteran") return veteran;
  if (speaker == "DrugMan") return drugMan;
  if (speaker == "FireMan") return fireMan;
  return nullptr;
}

void InterviewManager::Update() { TalkAnimations(); }

void InterviewManager::TalkAnimations() {
  HUD* hud = HUD::Existing();
  if (!hud || !hud->dialogController) return;
  const std::string& speaker = hud->dialogController->actor;
  const bool talking = hud->dialogController->IsOpponentTalking();
  if (speaker == "Scientist" && scientist) {
    if (talking && IsIdle(scientist)) {
      if (mission == Missions::Monster) {
        StopTalking(boy);
        StopTalking(mother);
      } else {
        StopTalking(FigureOf(SpeakerOf(mission)));
      }
      Talk(scientist);
    } else if (!talking && IsTalking(scientist)) {
      StopTalking(scientist);
    }
  }
  if (mission == Missions::Monster) {
    if (speaker == "Boy" && boy) {
      if (talking && IsIdle(boy)) {
        StopTalking(mother);
        StopTalking(scientist);
        Talk(boy);
      } else if (!talking && IsTalking(boy)) {
        StopTalking(boy);
      }
    } else if (speaker == "Mother" && mother) {
      if (talking && IsIdle(mother)) {
        StopTalking(scientist);
        Talk(mother);
        StopTalking(boy);
      } else if (!talking && IsTalking(mother)) {
        StopTalking(mother);
      }
    }
    return;
  }
  const std::string_view own = SpeakerOf(mission);
  eng::SkeletonAnimation* figure = FigureOf(own);
  if (own.empty() || speaker != own || !figure) return;
  if (talking && IsIdle(figure)) {
    StopTalking(scientist);
    Talk(figure);
  } else if (!talking && IsTalking(figure)) {
    StopTalking(figure);
  }
}

}  // namespace game
