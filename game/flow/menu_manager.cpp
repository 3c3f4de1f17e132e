/*
 * Runs the main menu: Awake finds the buttons, puts the flow flags back to their menu state and
 * may ask for a rating, and the click handlers then choose the next scene. Their choices rest on
 * stored keys, not on members: the last mission and scene decide where Continue goes, while
 * NewGame and Sequence1Seen decide whether the intro plays. New game and Missions meet in
 * LoadIntro, and the back key takes the same path as Exit. Awake has to fill the column before it
 * hides buttons, because hiding restacks them.
 */
#include "game/flow/menu_manager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "game/audio/sounds_manager.h"
#include "game/flow/confirm_modal.h"
#include "game/flow/display_settings.h"
#include "game/flow/flow_keys.h"
#include "game/flow/flow_links.h"
#include "game/flow/mission_utils.h"
#include "game/hud/hud.h"
#include "game/hud/named_objects.h"
#include "game/localization/localization_manager.h"
#include "game/state/general.h"
#include "game/state/cases.h"
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(MenuManager);

void MenuManager::Describe(eng::TypeBuilder<MenuManager>& t) {
  t.Method("OnClickContinue", &MenuManager::OnClickContinue)
      .Method("OnClickNewGame", &MenuManager::OnClickNewGame)
      .Method("DoNewGame", &MenuManager::DoNewGame)
      .Method("OnClickMissions", &MenuManager::OnClickMissions)
      .Method("LoadIntro", &MenuManager::LoadIntro)
      .Method("OnClickSettings", &MenuManager::OnClickSettings)
      .Method("OnClickExit", &MenuManager::OnClickExit)
      .Method("ShowExitModal", &MenuManager::ShowExitModal)
      .Method("DoExit", &MenuManager::DoExit)
      .Method("OnClickDiscord", &MenuManager::OnClickDiscord)
      .Method("CheckForRate", &MenuManager::CheckForRate)
      .Method("StartGameplay", &MenuManager::StartGameplay);
}

// Continue and Missions come and go here; the other buttons of the column stay. The restack must
// follow the SetActive calls, since it picks the buttons by their active state.
void MenuManager::ShowMenuButtons(bool show) {
  if (continueButton) continueButton->SetActive(show);
  if (levelSelectButton) levelSelectButton->SetActive(show);
  StackMenuButtons();
}

void MenuManager::StackMenuButtons() {
  // Two places are the least that give a spacing: with one, the division below would be by zero,
  // and with none front() and back() have nothing to return.
  if (column_.size() < 2) return;
  // The spacing comes from the places the scene gave, kept in columnSlots_, and not from where the
  // buttons stand now, so stacking again and again does not make them drift.
  const float step = (columnSlots_.front() - columnSlots_.back()) / static_cast<float>(columnSlots_.size() - 1);
  const float middle = (columnSlots_.front() + columnSlots_.back()) / 2;
  std::vector<eng::GameObject*> shown;
  for (eng::GameObject* o : column_) {
    if (o->activeSelf()) shown.push_back(o);
  }
  // The shown buttons span size - 1 steps, half of them above the middle. Slots at 200, 100, 0,
  // -100 and -200 give step 100 and middle 0; with three shown, top is 0 + 100 * 2 / 2 = 100 and
  // they land at 100, 0 and -100. With none shown the loop does not run and top goes unused.
  const float top = middle + step * static_cast<float>(shown.size() - 1) / 2;
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->transform.position.y = top - step * static_cast<float>(i);
}

void MenuManager::Awake() {
  eng::World& w = world();
  continueButton = w.Find("Continue");
  levelSelectButton = w.Find("Missions");
  exitButton = w.Find("Exit");
  // The scene places all the buttons; their places, top to bottom, make the column.
  for (const char* name : kColumn) {
    if (eng::GameObject* o = w.Find(name)) {
      column_.push_back(o);
      columnSlots_.push_back(o->transform.position.y);
    }
  }

  HUD::FadingScene = false;
  HUD::DestroyIfExists();
  engine().input().SetMultiTouchEnabled(false);

  // A missing key counts as a first start. Both LoadIntro and the end of the intro sequence set it
  // to false, and from then on Continue and Missions are left as the scene has them.
  const bool firstTime = Tools::GetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, true);
  // Done at each opening of the menu; writing true again changes nothing, and the first case is
  // open before a button can ask for it.
  MissionUtils::UnlockMission(Cases::FirstName());
  if (firstTime) ShowMenuButtons(false);

  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayOrResumeMusic(MusicFx::MainMenu);
  LocalizationManager::GetInstance();

  // The window size and full screen of the last run, once per start of the program.
  static bool displayApplied = false;
  if (!displayApplied) {
    displayApplied = true;
    DisplaySettings::ApplyStored();
  }
  FlowLinks::CapFrameRate(kFrameRate);
  // Cleared before CheckForRate, which may open a panel: clearing it afterwards would wipe a flag
  // raised for that panel.
  General::ShowingModal = false;
  FlowLinks::KeepScreenOn();
  FlowLinks::HideLoading();
  CheckForRate();
}

// Back acts like the Exit button: it closes an open question or else asks about quitting. Without
// the test of the closing time, the press that closed a panel would go on to OnClickExit and open
// the quit question.
void MenuManager::Update() {
  if (!FlowLinks::BackKeyReleased()) return;
  // The panel's own back key closed it this frame: that press is spent.
  if (ConfirmModal::backKeyClosedAt == time().unscaledTime) return;
  OnClickExit();
}

// ---------------------------------------------------------------- continue

void MenuManager::OnClickContinue() {
  // Four places are tried in order: the last room, the carousel at the next case, the plain
  // carousel, and the interview. Each step relies on the earlier ones not having applied, so the
  // order matters.
  FlowLinks::PlayClick();
  const std::string last = Tools::GetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, Cases::FirstName());
  const std::string scene = Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
  // "Interview" as the last mission does not tell which case comes next, so next stays empty and
  // the step with the carousel index is passed over.
  const std::string next = last == Missions::Interview ? std::string() : MissionUtils::GetNextMission(last);
  General::ReturningItem = false;

  if (!scene.empty()) {
    StartGameplay();
    return;
  }
  // The last case is its own next mission, so the finished test keeps Continue from pointing at it
  // again once it is done. Here only the carousel place is stored; the case itself is not started.
  if (!next.empty() && MissionUtils::IsMissionUnlocked(next) && !MissionUtils::IsFinished(next)) {
    Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, MissionUtils::IndexOf(next));
    FlowLinks::LoadNow("Carrousel");
    return;
  }
  const std::string current = Tools::GetCurrentMission();
  if (MissionUtils::IsFinished(current)) {
    FlowLinks::LoadNow("Carrousel");
    return;
  }
  // A restart from the carousel that stopped before its interview began leaves "Interview" as
  // the last mission: that interview is the current mission's opening one, so play it.
  const std::string interview = last == Missions::Interview ? current : last;
  {
    // The three keys belong together and are written as one batch, which the block ends before the
    // load starts. Storing current as the last mission also replaces a leftover "Interview".
    Tools::SaveScope batch;
    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, current);
    Tools::SetPrefGlobalString(PrefsKeys::CurrentInterview, interview);
    Tools::SetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, current);
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PauseMusic(MusicFx::MainMenu);
  FlowLinks::LoadBehindOverlay("Interview");
}

void MenuManager::StartGameplay() { ResumeLastRoom(); }

// Reads the keys itself because it is static and can run without a menu. The scene is passed on as
// read, so a caller has to know that one is stored, as OnClickContinue checks first. The texts are
// reloaded for the last mission before its room loads.
void MenuManager::ResumeLastRoom() {
  Tools::SetPrefBool(PrefsKeys::AvoidDoorsEffect, true);
  const std::string last = Tools::GetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, Cases::FirstName());
  const std::string scene = Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
  LocalizationManager::Reload(last);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PauseMusic(MusicFx::MainMenu);
  FlowLinks::LoadBehindOverlay(scene);
}

// ---------------------------------------------------------------- new game

void MenuManager::OnClickNewGame() {
  // A second press while a question is up closes it instead of stacking another one on top.
  if (GenericUIModal::Showing && NamedObjects::Exists(GenericUIModal::kName)) {
    NamedObjects::Close(GenericUIModal::kName);
    return;
  }
  FlowLinks::PlayClick();
  // While NewGame is set there is no old game to lose, so no question is asked. A missing key
  // counts as set.
  if (Tools::GetPrefGlobalBool(PrefsKeys::NewGame, true)) {
    DoNewGame();
    return;
  }
  if (GenericUIModal* panel = GenericUIModal::Create()) {
    // The yes action keeps this, so the question must not outlive the menu; the no action has
    // nothing to undo.
    panel->Show("ResetGame", "ResetGameBody", "yes", "no", [this] { DoNewGame(); }, [] {});
  }
}

void MenuManager::DoNewGame() {
  // One batch: a crash leaves the old game or the new one, never half of each.
  Tools::ResetForNewGame();
  ShowMenuButtons(false);
  LoadIntro();
}

void MenuManager::OnClickMissions() {
  FlowLinks::PlayClick();
  // Before a game has begun, Missions goes through the intro just as New game does, but resets
  // nothing.
  if (Tools::GetPrefGlobalBool(PrefsKeys::NewGame, true)) {
    LoadIntro();
  } else {
    FlowLinks::LoadNow("Carrousel");
  }
}

void MenuManager::LoadIntro() {
  // With the intro already seen, the two keys that mark a fresh game are cleared here and the
  // carousel opens directly; the menu music is not paused on this path.
  if (Tools::GetPrefGlobalBool(PrefsKeys::Sequence1Seen, false)) {
    Tools::SaveScope batch;
    Tools::SetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, false);
    Tools::SetPrefGlobalBool(PrefsKeys::NewGame, false);
    FlowLinks::LoadBehindOverlay("Carrousel");
    return;
  }
  // Marked before the sequence loads, so an intro broken off halfway is not forced on the player
  // again. NewGame is not touched on this path.
  Tools::SetPrefGlobalBool(PrefsKeys::Sequence1Seen, true);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PauseMusic(MusicFx::MainMenu);
  FlowLinks::LoadNow("Sequence1");
}

void MenuManager::OnClickSettings() {
  FlowLinks::PlayClick();
  FlowLinks::LoadNow("Settings");
}

// ---------------------------------------------------------------- exit and links

void MenuManager::OnClickExit() {
  // The new game, quit and rating questions are all the same kind of panel, so this closes
  // whichever of them is up.
  if (GenericUIModal::Showing && NamedObjects::Exists(GenericUIModal::kName)) {
    NamedObjects::Close(GenericUIModal::kName);
    return;
  }
  ShowExitModal();
}

void MenuManager::ShowExitModal() {
  FlowLinks::PlayClick();
  exitModal = GenericUIModal::Create();
  if (exitModal) exitModal->Show("Quit", "QuitBody", "yes", "no", [this] { DoExit(); }, [] {});
}

void MenuManager::DoExit() { FlowLinks::Quit(); }

void MenuManager::OnClickDiscord() {
  FlowLinks::PlayClick();
  FlowLinks::Open(WebPage::Chat);
}

// ---------------------------------------------------------------- rate

void MenuManager::CheckForRate() {
  // The menu can open many times in one session, but only the first opening counts as a check.
  if (General::ShownRateModalInSession) return;
  const int32_t checks = Tools::GetPrefInt(FlowKeys::RateMessageCant, 0);
  General::ShownRateModalInSession = true;
  const int32_t declines = Tools::GetPrefInt(FlowKeys::RateMessageClose, 0);
  // The fifth no stores 5; the next check finds it here, ahead of the test below, so no sixth
  // prompt appears.
  if (declines >= kRateDeclines) Tools::SetPrefBool(FlowKeys::RateMessageDone, true);
  // checks is the number of earlier checks. 0 % 3 is also 0, so checks >= 1 is what keeps the
  // prompt away from the very first one; it comes after 3, 6 or 9 earlier checks, that is on the
  // fourth, seventh and tenth.
  if (checks >= 1 && checks % kRateEvery == 0 && !Tools::GetPrefBool(FlowKeys::RateMessageDone, false)) {
    if (GenericUIModal* panel = GenericUIModal::Create()) {
      panel->Show(
          "rate_title", "rate_body", "rate_but_pos", "rate_but_neg",
          [] {
            Tools::SetPrefBool(FlowKeys::RateMessageDone, true);
            FlowLinks::Open(WebPage::Store);
          },
          [declines] { Tools::SetPrefInt(FlowKeys::RateMessageClose, declines + 1); });
    }
  }
  // Counted whether or not the prompt came up; otherwise the count would stay on a multiple of
  // three and the prompt would return each session.
  Tools::SetPrefInt(FlowKeys::RateMessageCant, checks + 1);
}

}  // namespace game
