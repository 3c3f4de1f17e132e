/*
 * Runs the two panels that lie over a game: the pause menu and the picture panel. Both raise
 * General::ShowingModal and hide the HUD's back button while up, and both close through a Close
 * that restores the HUD and a Destroy that gives up the object, with closed_ making repeated calls
 * do nothing. The pause panel also carries a callback that lets the game resume; Destroy runs it,
 * unless the player leaves for another scene, where CleanGameplay takes the game down instead.
 */
#include "game/flow/pause_modal.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/speakers.h"
#include "game/flow/configuration_modal.h"
#include "game/flow/confirm_modal.h"
#include "game/flow/flow_links.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/hud_seams.h"
#include "game/hud/named_objects.h"
#include "game/hud/ui_alpha.h"
#include "game/localization/string_tools.h"
#include "game/state/general.h"

namespace game {

CASEWORK_COMPONENT(PauseModal);
CASEWORK_COMPONENT(GenericModal);

void PauseModal::Describe(eng::TypeBuilder<PauseModal>& t) {
  // Show is overloaded, so the cast picks the version without arguments; the bare name would be
  // ambiguous.
  t.Method("Show", static_cast<void (PauseModal::*)()>(&PauseModal::Show))
      .Method("ClickResume", &PauseModal::ClickResume)
      .Method("ClickOptions", &PauseModal::ClickOptions)
      .Method("MainMenu", &PauseModal::MainMenu)
      .Method("MissionDetails", &PauseModal::MissionDetails)
      .Method("Close", &PauseModal::Close)
      .Method("Destroy", &PauseModal::Destroy)
      .Method("ClickLog", &PauseModal::ClickLog)
      .Method("CloseLog", &PauseModal::CloseLog);
}

void PauseModal::Awake() {
  eng::ParseHexColor(ConfirmModal::kHighlight, redcolor);
  gameObject().name = kName;
}

void PauseModal::Start() {
  // Built without the controller's hook (a scene placing the panel itself): resuming still
  // has to give the game its time and sound back.
  if (!shown_) Show([] {
      if (GameController* controller = GameController::Existing()) controller->EndPauseModal();
    });
}

// Setting shown_ keeps Start from calling Show again and putting its own callback in place of this
// one. An empty callback is allowed, as Destroy tests it before the call. Nothing here stops the
// game's time.
void PauseModal::Show(std::function<void()> pCloseCallback) {
  shown_ = true;
  if (HUD* hud = HUD::Existing()) hud->HideBackButton();
  engine().input().SetMultiTouchEnabled(false);
  closeCallback = std::move(pCloseCallback);
  General::ShowingModal = true;
  showing = true;
}

void PauseModal::ClickResume() {
  FlowLinks::PlayClick();
  Close();
}

void PauseModal::Close() {
  // closed_ is tested here but set in Destroy: set already here, it would make the Destroy below
  // return before doing anything.
  if (closed_) return;
  if (HUD* hud = HUD::Existing()) hud->ShowBackButton();
  engine().input().SetMultiTouchEnabled(true);
  General::ShowingModal = false;
  showing = false;
  Destroy();
}

void PauseModal::Destroy() {
  if (closed_) return;
  // Set first, so that a callback which comes back to Close or Destroy finds the work already
  // done.
  closed_ = true;
  General::ShowingModal = false;
  showing = false;
  // Moved to a local because the member goes away with the panel. The action runs last, with the
  // flags down, and no member may be touched after it.
  std::function<void()> action = std::move(closeCallback);
  world().Destroy(&gameObject());
  if (action) action();
}

void PauseModal::ClickOptions() {
  FlowLinks::PlayClick();
  if (HUD* hud = HUD::Existing()) hud->HideBackButton();
  if (eng::GameObject* panel = NamedObjects::Instantiate(kSettingsPrefab, ConfigurationModal::kName)) {
    if (auto* settings = panel->GetComponent<ConfigurationModal>()) settings->Show(0.f, false);
  }
  Close();
  // Closing ran the controller's end of pause, which restarts time: the settings keep it stopped.
  engine().SetTimeScale(0);
}

void PauseModal::LeaveTo(std::string_view scene) {
  // The pause holds time still and the callback that would restart it is dropped below, so time is
  // set running here.
  engine().SetTimeScale(1);
  FlowLinks::PlayClick();
  closeCallback = nullptr;  // the game is left: nothing resumes
  Destroy();
  // The clean-up is left to the overlay's callback. This panel has been given up by then, which is
  // why CleanGameplay is static and the lambda captures nothing.
  FlowLinks::LoadBehindOverlay(scene, [] { CleanGameplay(); });
}

void PauseModal::MainMenu() { LeaveTo("Menu"); }
void PauseModal::MissionDetails() { LeaveTo("Carrousel"); }

std::string PauseModal::LogText() {
  HUD* hud = HUD::Existing();
  const std::vector<DialogController::LoggedLine> lines =
      hud && hud->dialogController ? hud->dialogController->ConversationLog() : std::vector<DialogController::LoggedLine>{};
  if (lines.empty()) return StringTools::GetString("ConversationLogEmpty");
  std::string text;
  const size_t first = lines.size() > kLogShown ? lines.size() - kLogShown : 0;
  for (size_t i = first; i < lines.size(); ++i) {
    const std::string name = Speakers::NameOf(lines[i].actor);
    if (!text.empty()) text += "\n";
    // A line whose actor has no name is set in italics with nothing in front; the others start
    // with the name in bold.
    text += name.empty() ? "<i>" + lines[i].text + "</i>" : "<b>" + name + ":</b> " + lines[i].text;
  }
  return text;
}

void PauseModal::ClickLog() {
  FlowLinks::PlayClick();
  eng::GameObject* panel = gameObject().FindDeep("LogPanel");
  if (!panel) return;
  // Filled at each opening, before the panel shows, so that lines said since the last look are in
  // it.
  if (eng::Text* body = FlowLinks::TextOf(panel, "LogText")) body->text = LogText();
  panel->SetActive(true);
}

void PauseModal::CloseLog() {
  if (eng::GameObject* panel = gameObject().FindDeep("LogPanel")) panel->SetActive(false);
}

void PauseModal::InstallPauseHook() {
  HudSeams::hooks().showPauseModal = [](eng::GameObject& panel, std::function<void()> closeCallback) {
    if (auto* pause = panel.GetComponent<PauseModal>()) pause->Show(std::move(closeCallback));
  };
}

void PauseModal::CleanGameplay() {
  HUD::DestroyIfExists();
  GameController::Destroy();
  FlowLinks::HideLoading();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSources();
  General::ShowingModal = false;
}

// ---------------------------------------------------------------- GenericModal

void GenericModal::Describe(eng::TypeBuilder<GenericModal>& t) {
  t.Method("Show", static_cast<void (GenericModal::*)()>(&GenericModal::Show))
      .Method("Close", &GenericModal::Close)
      .Method("Destroy", &GenericModal::Destroy)
      .Method("ClickMoreSeasonsLink", &GenericModal::ClickMoreSeasonsLink);
}

void GenericModal::Awake() { gameObject().name = kName; }

void GenericModal::Show(std::string_view name) {
  if (HUD* hud = HUD::Existing()) hud->HideBackButton();
  General::ShowingModal = true;
  if (eng::GameObject* content = gameObject().Find("Panel/Content")) {
    // The name is only the last part of the path: "Map" becomes "Sprites/Modals/Map".
    if (auto* image = content->GetComponent<eng::Image>()) image->sprite = std::string(kSprites) + std::string(name);
  }
  Show();
}

// Size, then picture, then the plain Show: each version does its part and hands on to the next, so
// Showing and the panel's alpha are set in one place.
void GenericModal::Show(std::string_view name, float width, float height) {
  if (eng::GameObject* content = gameObject().Find("Panel/Content")) content->transform.size = {width, height};
  Show(name);
}

void GenericModal::Show() {
  if (HUD* hud = HUD::Existing()) hud->HideBackButton();
  General::ShowingModal = true;
  ui::SetAlpha(gameObject().Child("Panel"), 0.5f);
  Showing = true;
}

void GenericModal::Close() {
  if (closed_) return;
  if (HUD* hud = HUD::Existing()) hud->ShowBackButton();
  ui::SetAlpha(gameObject().Child("Panel"), 0);
  Destroy();
  Showing = false;
  // Comes last, with both flags already down, so whatever it sets off finds no panel up.
  if (HUD* hud = HUD::Existing()) hud->ClickEmpty();
}

void GenericModal::Destroy() {
  if (closed_) return;
  closed_ = true;
  General::ShowingModal = false;
  Showing = false;
  world().Destroy(&gameObject());
}

void GenericModal::ClickMoreSeasonsLink() { FlowLinks::Open(WebPage::OtherGames); }

}  // namespace game
