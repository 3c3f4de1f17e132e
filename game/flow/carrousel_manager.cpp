/*
 * Runs the case selection screen, where cassettes turn and the chosen one can be started. `index`
 * is the chosen position, kept between 0 and the mission count less one and saved at each turn. A
 * turn dresses the skeleton around the old index, then moves the index and refreshes title and
 * dots; the progress bar follows later, from animation events that already see the new index.
 * Selecting plays the feed animation, waits, and then StartMission decides between a refusal, an
 * unlock and the questions that lead to a restart or to the last scene played.
 */
#include "game/flow/carrousel_manager.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/flow/confirm_modal.h"
#include "game/flow/flow_links.h"
#include "game/flow/mission_utils.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/ui_alpha.h"
#include "game/localization/localization_manager.h"
#include "game/localization/string_tools.h"
#include "game/localization/upper_case.h"
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(CarrouselManager);

void CarrouselManager::Describe(eng::TypeBuilder<CarrouselManager>& t) {
  t.Field("circle", &CarrouselManager::circle)
      .Field("circleFill", &CarrouselManager::circleFill)
      .Method("MoveForward", &CarrouselManager::MoveForward)
      .Method("MoveBackwards", &CarrouselManager::MoveBackwards)
      .Method("SelectMission", &CarrouselManager::SelectMission)
      .Method("OnClickBack", &CarrouselManager::OnClickBack)
      .Method("StartMission", &CarrouselManager::StartMission)
      .Method("UpdateDots", &CarrouselManager::UpdateDots)
      .Method("UpdateTitle", &CarrouselManager::UpdateTitle);
}

// At least 1, so GetIndex never divides by zero.
int CarrouselManager::MissionCount() { return std::max(1, static_cast<int>(Tools::GetAllMissions().size())); }

int CarrouselManager::GetIndex(int pValue) {
  const int count = MissionCount();
  // The remainder of a negative number is negative in C++, hence the added count. With five
  // missions, -1 gives (-1 + 5) % 5 = 4, and 6 gives (1 + 5) % 5 = 1.
  return ((pValue % count) + count) % count;
}

std::string CarrouselManager::MissionAt(int position) {
  const StringList all = Tools::GetAllMissions();
  return all.at(static_cast<size_t>(GetIndex(position)));
}

std::string CarrouselManager::AttachmentOf(int position) {
  std::string stem = CassetteOf(GetIndex(position));
  // A locked mission shows a separate attachment, named like the open one with "_lock" at the end.
  if (!MissionUtils::IsMissionUnlocked(MissionAt(position))) stem += "_lock";
  return stem;
}

std::string CarrouselManager::PercentageText(float val) {
  char buffer[32];
  // Up to seven significant digits without trailing zeros: 0.5 prints as "50%" and 1 as "100%".
  std::snprintf(buffer, sizeof buffer, "%.7g%%", static_cast<double>(val * 100));
  return buffer;
}

void CarrouselManager::Awake() {
  eng::World& w = world();
  if (eng::GameObject* o = w.Find("Carrousel")) carrousel = o->GetComponent<eng::SkeletonAnimation>();
  title = FlowLinks::TextOf(w.Find("Title"), "");
  barProgress = w.Find("BarProgress");
  solvedMark = w.Find("SolvedMark");
  if (eng::GameObject* row = w.Find("Dots")) {
    // Filled with nullptr first, so a dot missing from the scene leaves a gap and the others keep
    // their positions. UpdateDots skips the gaps.
    dots.assign(static_cast<size_t>(MissionCount()), nullptr);
    for (int i = 0; i < MissionCount(); ++i) {
      if (eng::GameObject* dot = row->Child("Dot" + std::to_string(i))) dots[static_cast<size_t>(i)] = dot->GetComponent<eng::Image>();
    }
  }
}

void CarrouselManager::Start() {
  HUD::FadingScene = false;
  HUD::DestroyIfExists();
  GameController::Destroy();

  // The saved value is wrapped because the number of missions may differ from when it was saved: 7
  // with five missions becomes 2.
  index = GetIndex(Tools::GetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, 0));
  FlowLinks::HideLoading();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayOrResumeMusic(MusicFx::MainMenu);

  if (MissionUtils::IsMissionUnlocked(Selected())) {
    UpdatePercentage(Selected());
  } else {
    // A speed of 0 sets the alpha at once, so the bar of a locked mission is not seen fading out
    // as the screen opens.
    FadeBarProgress(0, 0);
  }
  UpdateDots();
  UpdateAnimations("static", index - 1, index + 1, kNoBack);
  UpdateTitle();
  if (carrousel) {
    // The listener holds `this`, so the skeleton must not send events after this component is
    // gone.
    carrousel->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEvent(e); });
  }
}

void CarrouselManager::Update() {
  // The key is ignored while a modal is showing. The time comparison covers the frame in which
  // ConfirmModal was closed by the back key: the same release must not also leave the screen.
  if (FlowLinks::BackKeyReleased() && !GenericUIModal::Showing && !MissionModal::Showing &&
      ConfirmModal::backKeyClosedAt != time().unscaledTime) {
    FlowLinks::LoadNow("Menu");
  }
}

// ---------------------------------------------------------------- turning

void CarrouselManager::UpdateAnimations(std::string_view anim, int iLeft, int iRight, int iBack) {
  if (!carrousel) return;
  carrousel->SetAttachment("VHS-Left", AttachmentOf(iLeft));
  carrousel->SetAttachment("VHS-mid", AttachmentOf(index));
  carrousel->SetAttachment("VHS-Right", AttachmentOf(iRight));
  // With kNoBack the rear cassette keeps the attachment it has.
  if (iBack != kNoBack) carrousel->SetAttachment("VHS-Back", AttachmentOf(iBack));
  // A mix of 0 cuts straight to the new animation, without blending from the pose of the last one.
  if (eng::TrackEntryPtr entry = carrousel->SetAnimation(0, anim, false)) entry->mixDuration = 0;
}

void CarrouselManager::MoveForward() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Whoosh3);
  // Must run before `index` changes, as the animation starts from the old layout. From index 3 of
  // five, the left shows 2, the middle 3, the right 4 and the back 5, wrapped to 0; then the index
  // becomes 4.
  UpdateAnimations("forward", index - 1, index + 1, index + 2);
  index = GetIndex(index + 1);
  // Saved at each turn, so Start opens the screen at this case next time.
  Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, index);
  UpdateTitle();
  UpdateDots();
}

void CarrouselManager::MoveBackwards() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Whoosh3);
  // The rear cassette is the one that comes in on the left. From index 0 of five, the left shows 4
  // and the back -2, wrapped to 3; then the index becomes 4.
  UpdateAnimations("backward", index - 1, index + 1, index - 2);
  index = GetIndex(index - 1);
  Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, index);
  UpdateTitle();
  UpdateDots();
}

void CarrouselManager::UpdateTitle() {
  // Done before the title check, so the mark is right even in a scene without a title.
  if (solvedMark) solvedMark->SetActive(MissionUtils::IsFinished(Selected()));
  if (!title) return;
  // A case whose rooms are not in the data yet cannot be started: it says so.
  const std::string key = MissionUtils::IsPlayable(Selected()) ? Selected() + "MissionTitle" : "mission_coming_soon";
  title->text = ToUpperText(StringTools::GetString(key));
}

void CarrouselManager::UpdateDots() {
  for (size_t i = 0; i < dots.size(); ++i) {
    if (eng::Image* dot = dots[i]) dot->sprite = static_cast<int>(i) == index ? circleFill : circle;
  }
}

// ---------------------------------------------------------------- progress bar

void CarrouselManager::UpdatePercentage(const std::string& mission) {
  const int32_t percent = Tools::GetMissionPercentage(mission);
  // A finished mission shows a full bar even if its percentage is below 100, and anything above
  // 100 is held at full.
  const bool full = percent >= 100 || MissionUtils::IsFinished(mission);
  UpdateProgressBar(full ? 1.f : static_cast<float>(percent) / 100.f);
}

void CarrouselManager::UpdateProgressBar(float val) {
  if (!barProgress) return;
  if (eng::GameObject* fill = barProgress->Child("Fill")) {
    if (eng::Image* image = fill->GetComponent<eng::Image>()) image->fillAmount = val;
  }
  FlowLinks::SetText(barProgress, "Percentage", PercentageText(val));
}

void CarrouselManager::FadeBarProgress(float alpha, float speed) {
  if (!barProgress) return;
  eng::TweenManager& tweens = engine().tweens();
  for (eng::GameObject* part : {barProgress, barProgress->Child("Fill"), barProgress->Child("Percentage")}) {
    if (!part) continue;
    // An earlier fade on the same part would work against the new alpha, so it is ended first,
    // also when the alpha is set directly.
    tweens.KillTarget(part);
    if (speed <= 0) {
      ui::SetAlpha(part, alpha);
    } else {
      ui::FadeAlpha(tweens, part, alpha, speed);
    }
  }
}

void CarrouselManager::HandleEvent(const eng::AnimationEvent& e) {
  // MoveForward and MoveBackwards have already changed `index` when the events of their animation
  // arrive, so this is the case being turned to.
  const std::string mission = Selected();
  if (!MissionUtils::IsMissionUnlocked(mission)) {
    // Every event hides the bar for a locked case, whatever the event's name.
    FadeBarProgress(0, kBarFade);
    return;
  }
  const bool neighboursLocked =
      !MissionUtils::IsMissionUnlocked(MissionAt(index - 1)) && !MissionUtils::IsMissionUnlocked(MissionAt(index + 1));
  if (neighboursLocked && e.name == "icon-in") {
    FadeBarProgress(1, kBarFade);
  } else if (e.name == "icon-out") {
    FadeBarProgress(0, kBarFade);
  } else if (e.name == "icon-in") {
    // The figures are set before the fade in starts, so the bar does not come up with those of the
    // previous case.
    UpdatePercentage(mission);
    FadeBarProgress(1, kBarFade);
  }
}

// ---------------------------------------------------------------- choosing

void CarrouselManager::SelectMission() {
  // Ignores further taps during the feed delay, which would each start another routine.
  if (clicking) return;
  clicking = true;
  // Puts the cassettes in their resting layout first, in case a turn was still playing.
  UpdateAnimations("static", index - 1, index + 1, kNoBack);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Whoosh2);
  if (carrousel) {
    if (eng::TrackEntryPtr entry = carrousel->SetAnimation(0, "feed", false)) entry->mixDuration = 0;
  }
  StartRoutine(StartAfterFeed());
}

eng::Routine CarrouselManager::StartAfterFeed() {
  co_await eng::WaitSeconds(kSelectDelay);
  StartMission();
}

void CarrouselManager::StartMission() {
  // Cleared before any return, so the screen can be used again after a refusal or a closed modal.
  clicking = false;
  // Read after the delay, so it is the case that `index` points to now.
  const std::string mission = Selected();
  // Checked before the lock, so a case without a first scene is neither unlocked nor started.
  if (!MissionUtils::IsPlayable(mission)) {
    eng::log::Warning("The case ", mission, " has no first scene yet: it stays coming soon");
    return;
  }
  if (MissionUtils::IsMissionUnlocked(mission)) {
    ShowModals(mission);
    return;
  }
  // Choosing a locked case unlocks it; the message that follows offers to play it.
  MissionUtils::UnlockMissionsToTarget(mission);
  ShowSuccessMessage(mission);
}

void CarrouselManager::ShowSuccessMessage(const std::string& mission) {
  GenericUIModal* panel = GenericUIModal::Create();
  if (!panel) return;
  // The callbacks copy `mission`, since they run after this call has returned. Cancelling loads
  // this screen again, so the cassettes are dressed anew without their locked look.
  panel->Show(mission + "MissionTitle", "new_missions_available", "play", "Cancel",
              [this, mission] { RestartMission(mission); }, [] { FlowLinks::LoadNow("Carrousel"); });
}

void CarrouselManager::ShowModals(const std::string& mission) {
  // Three cases: a finished mission asks before restarting, one with no last scene starts at once,
  // and any other offers to go on from that scene or to restart.
  if (Tools::GetPrefGlobalBool(PrefsKeys::MissionFinished(mission), false)) {
    if (GenericUIModal* panel = GenericUIModal::Create()) {
      panel->Show("MissionCompleteTitle", "MissionCompleteBody", "yes", "no", [this, mission] { RestartMission(mission); },
                  [] {});
    }
    return;
  }
  const std::string last = Tools::GetPrefString(mission, PrefsKeys::LastScenePlayedGlobalOf(mission), "");
  if (last.empty()) {
    RestartMission(mission);
    return;
  }
  MissionModal* panel = MissionModal::Create();
  if (!panel) return;
  panel->Show(
      mission + "MissionTitle", "MissionInProgress",
      [mission, last] {
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PauseMusic(MusicFx::MainMenu);
        LocalizationManager::Reload(mission);
        {
          // The inner braces end the batch before the scene load begins.
          Tools::SaveScope batch;
          // Must come before SetPrefBool, which writes into the scope of the current mission.
          Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, mission);
          Tools::SetPrefGlobalString(PrefsKeys::CurrentInterview, mission);
          Tools::SetPrefBool(PrefsKeys::AvoidDoorsEffect, true);  // now in the scope of `mission`
        }
        FlowLinks::LoadBehindOverlay(last);
      },
      [this, mission] { ResartMissionWarning(mission); });
}

void CarrouselManager::ResartMissionWarning(const std::string& mission) {
  if (GenericUIModal* panel = GenericUIModal::Create()) {
    // A second question, because restarting resets the mission's progress; "no" changes nothing.
    panel->Show("RestartMission", "RestartMissionBody", "yes", "no", [this, mission] { RestartMission(mission); }, [] {});
  }
}

void CarrouselManager::RestartMission(const std::string& mission) {
  {
    Tools::SaveScope batch;
    Tools::ResetMissionForRestart(mission);
    // Without this, ShowModals would still find a last scene and offer to continue a mission that
    // was just reset.
    Tools::DeletePrefsKey(mission, PrefsKeys::LastScenePlayedGlobalOf(mission));
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PauseMusic(MusicFx::MainMenu);
  // A restart opens the interview scene, whichever scene was played last.
  FlowLinks::LoadBehindOverlay("Interview");
}

void CarrouselManager::OnClickBack() {
  FlowLinks::PlayClick();
  FlowLinks::LoadNow("Menu");
}

}  // namespace game
