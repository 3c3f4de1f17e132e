// The presenter's parts, its showing states, taps, leaving, and its timers.
#include "game/dialogue/dialog_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_host.h"
#include "game/dialogue/speakers.h"
#include "game/dialogue/dialog_option.h"
#include "game/dialogue/dialog_trigger.h"
#include "game/state/general.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(DialogController);

void DialogController::Describe(eng::TypeBuilder<DialogController>& t) {
  t.Field("dialogTextPath", &DialogController::dialogTextPath)
      .Field("panelDialogPath", &DialogController::panelDialogPath)
      .Field("panelOptionsPath", &DialogController::panelOptionsPath)
      .Field("panelEmptyPath", &DialogController::panelEmptyPath)
      .Field("optionSpacing", &DialogController::optionSpacing)
      .Field("optionsBackdropPath", &DialogController::optionsBackdropPath)
      .Field("optionsPadding", &DialogController::optionsPadding)
      .Method("ClickEmpty", &DialogController::ClickEmpty)
      .Method("Kill", &DialogController::Kill)
      .Method("Init", &DialogController::Init)
      .Method("HideDialog", &DialogController::HideDialog)
      .Method("HideOptions", &DialogController::HideOptions)
      .Method("ReturnToOptions", &DialogController::ReturnToOptions)
      .Method("GoBackToParentOptions", &DialogController::GoBackToParentOptions)
      .Method("Exit", &DialogController::Exit);
}

DialogController* DialogController::Find(eng::World& world) { return world.FindComponent<DialogController>(); }

// Looks up every part even after one is missing, so a single run logs all the missing ones. The
// speaker text and the options backdrop are optional: their absence is neither logged nor counted.
// The result is true only when each required path exists and the dialog text object carries a Text
// component.
bool DialogController::FindParts() {
  bool complete = true;
  auto part = [&](const std::string& path) -> eng::GameObject* {
    eng::GameObject* o = gameObject().Find(path);
    if (!o) {
      eng::log::Error("DialogController on \"", gameObject().Path(), "\" has no part \"", path, "\"");
      complete = false;
    }
    return o;
  };
  panelDialog = part(panelDialogPath);
  panelOptions = part(panelOptionsPath);
  panelEmpty = part(panelEmptyPath);
  if (eng::GameObject* o = part(dialogTextPath)) dialogText = o->GetComponent<eng::Text>();
  // SetTextAlpha writes through directText and the other text setters through dialogText; here
  // both start as the same element.
  directText = dialogText;
  speakerText = nullptr;
  if (!speakerTextPath.empty()) {
    if (eng::GameObject* o = gameObject().Find(speakerTextPath)) speakerText = o->GetComponent<eng::Text>();
  }
  optionsBackdrop = optionsBackdropPath.empty() ? nullptr : gameObject().Find(optionsBackdropPath);
  options.clear();
  if (panelOptions) options = panelOptions->GetComponentsInChildren<DialogOption>(true);
  for (DialogOption* slot : options) slot->FindParts();
  return complete && dialogText;
}

// The result of FindParts is not used: an incomplete presenter still wakes up, which is why the
// setters below test their parts for null.
void DialogController::Awake() {
  FindParts();
  ShowingDialog = ShowingDialogOnly = ShowingOptions = false;
  frozenDialogs = Tools::GetPrefGlobalBool(PrefsKeys::FrozenDialogs);
  SetCatcher(false);
  SetText("");
  SetTextAlpha(0);
  if (panelOptions) panelOptions->SetActive(false);
  for (DialogOption* slot : options) slot->gameObject().SetActive(false);
}

void DialogController::OnDestroy() {
  // The routines stop with their owner; nothing must call back into a presenter that is gone.
  lineTimer_.reset();
  talkTimer_.reset();
  shoutTimer_.reset();
}

// Unscaled time keeps the tap limits in ClickEmpty independent of the game's time scale.
double DialogController::Now() const { return time().unscaledTime; }

// ---- the log of what was said

void DialogController::Log(std::string actor, std::string text) {
  if (text.empty()) return;
  // The log covers one scene: the first line spoken in a new scene discards what the previous one
  // left.
  if (logScene_ != world().activeSceneName()) {
    log_.clear();
    logScene_ = world().activeSceneName();
  }
  // A comment said again in a row is read back once.
  if (!log_.empty() && log_.back().actor == actor && log_.back().text == text) return;
  log_.push_back({std::move(actor), std::move(text)});
  // Each call adds at most one line, so removing the oldest one is enough to hold the limit.
  if (log_.size() > kLogLines) log_.erase(log_.begin());
}

std::vector<DialogController::LoggedLine> DialogController::ConversationLog() const {
  // Log clears old lines only when something new is said, so until then the previous scene's lines
  // are still stored and must be held back here.
  if (logScene_ != world().activeSceneName()) return {};
  return log_;
}

// ---- the text element and the panels

void DialogController::SetText(const std::string& text) {
  if (!dialogText) return;
  dialogText->text = text;
  RefreshBox();
}

void DialogController::SetTextColor(eng::Color color) {
  if (!dialogText) return;
  // The alpha is replaced too, so a colour alone can show or hide the box through RefreshBox.
  dialogText->color = color;
  RefreshBox();
}

void DialogController::SetTextAlpha(float alpha) {
  if (!directText) return;
  directText->color.a = alpha;
  if (speakerText) speakerText->color.a = alpha;
  RefreshBox();
}

void DialogController::SetSpeaker(std::string_view actor, eng::Color color) {
  if (!speakerText) return;
  speakerText->text = Speakers::NameOf(actor);
  // This overwrites the speaker's alpha as well; the next SetTextAlpha brings it level with the
  // line again.
  speakerText->color = color;
}

void DialogController::SetFontStyle(bool bold, bool italic) {
  if (!dialogText) return;
  dialogText->bold = bold;
  dialogText->italic = italic;
}

// Derives the panel's state from the text element instead of keeping a flag: "Hi" at alpha 0 hides
// the box, and so does an empty text at alpha 1. Setters that change the text or its alpha must
// call this afterwards.
void DialogController::RefreshBox() {
  if (!panelDialog || !dialogText) return;
  const bool visible = dialogText->color.a > 0 && !dialogText->text.empty();
  if (panelDialog->activeSelf() != visible) panelDialog->SetActive(visible);
}

void DialogController::SetCatcher(bool active) {
  if (panelEmpty && panelEmpty->activeSelf() != active) panelEmpty->SetActive(active);
}

void DialogController::SetMultiTouch(bool on) { engine().input().SetMultiTouchEnabled(on); }

void DialogController::RunTrigger(const std::string& trigger) {
  RunDialogTrigger(world(), &engine().input(), trigger);
}

// ---- showing states

void DialogController::HideDialog() {
  if (!ShowingOptions && !GetDialogHost().IsInventoryShowing() && !GetDialogHost().IsShowingTimePassed() &&
      !General::ShowingModal) {
    GetDialogHost().ShowBackButton();
  }
  // While a menu is open only the text fades: the catcher, the dialog flags and the timers stay as
  // they are, because the conversation is still going on.
  if (!ShowingOptions) {
    SetCatcher(false);
    Stop(shoutTimer_);
    ShowingDialog = ShowingDialogOnly = Shouting = OpponentTalking = false;
    // The line timer is only forgotten: a dialog interrupted by a shout goes on by itself.
    lineTimer_.reset();
    actor.clear();
  }
  SetTextAlpha(0);
}

void DialogController::HideOptions() {
  ShowingOptions = false;
  if (panelOptions) panelOptions->SetActive(false);
}

void DialogController::Init() {
  // A line timer started earlier carries the old number and ends at its generation check, even
  // when its handle was already forgotten.
  ++generation_;
  currentDialog.reset();
  currentOptionDialog.reset();
  dialogLines.clear();
  ShowingDialog = ShowingDialogOnly = ShowingOptions = Shouting = false;
  SetMultiTouch(true);
}

void DialogController::Kill() {
  Stop(shoutTimer_);
  Stop(lineTimer_);
  Stop(talkTimer_);
  // The empty text is enough to close the box through RefreshBox, so the alpha needs no change.
  SetText("");
  SetCatcher(false);
  Init();
  HideOptions();
  // Nobody talks any more: a talk hook must not keep a character moving its lips.
  OpponentTalking = false;
  actor.clear();
}

// ---- taps and leaving

void DialogController::ClickEmpty() {
  if (General::ActionsInactive) return;
  // With a menu up, a tap on the empty area means leaving the conversation, not advancing a line.
  if (ShowingOptions) {
    Exit();
    return;
  }
  if (!ShowingDialog && !Shouting) return;
  if (Now() - lineTime < kTapGuardSeconds) return;
  // Applies only to a line brought up by the timer while no shout is showing and its own timer
  // still runs.
  if (!shoutTimer_ && lineByTimer_ && LineTimerRuns() && Now() - lineTime < kLateTapSeconds) {
    // The player was still reading the line that just went: this one is not cut, but shown
    // whole from now on, and the next tap moves on.
    lineByTimer_ = false;
    // The full time starts over: if a 4-second line is tapped after 0.5 seconds, it stays 4 more,
    // 4.5 in all.
    StartLineTimer(lineSeconds_, lineCloseable_);
    return;
  }
  lineByTimer_ = false;
  GetDialogHost().DestroyAllVoiceOvers();
  Stop(talkTimer_);
  // A tapped shout ends alone. The line timer is forgotten and not stopped, so a dialog underneath
  // continues at its own time.
  if (shoutTimer_) {
    Shouting = false;
    Stop(shoutTimer_);
    lineTimer_.reset();
    SetCatcher(false);
    HideDialog();
    return;
  }
  if (LineTimerRuns()) {
    // The old timer has to stop before the next line is presented; the generation has not changed,
    // so it would otherwise wake later and advance the dialog a second time.
    Stop(lineTimer_);
    SetText("");
  }
  // Read beforehand, because PresentNextLine may change the queue.
  const bool linesLeft = !dialogLines.empty();
  PresentNextLine();
  // A dialog whose last line neither closes the box nor opens a menu would otherwise leave the
  // catcher up with nothing to advance, and every later tap would be swallowed.
  if (!linesLeft && ShowingDialog && !ShowingOptions) HideDialog();
}

void DialogController::Exit() {
  bool played = false;
  // The option dialog takes precedence even when it has no farewell; the current dialog's farewell
  // is then not tried.
  if (currentOptionDialog) {
    if (currentOptionDialog->byeKey) played = ShowDialog(*currentOptionDialog->byeKey);
  } else if (currentDialog) {
    if (currentDialog->byeKey) played = ShowDialog(*currentDialog->byeKey);
  }
  // The menu must close before HideDialog below, which leaves the catcher and the flags alone
  // while ShowingOptions is set.
  if (ShowingOptions) HideOptions();
  if (!played) {
    // No farewell to play: the conversation ends here rather than leave the catcher up.
    HideDialog();
    // HideDialog only forgets the line timer; the new generation set here keeps it from presenting
    // another line after the conversation has ended.
    Init();
  }
  // Init already does this when no farewell plays; the call here covers the path where one does.
  SetMultiTouch(true);
}

// ---- timers

bool DialogController::LineTimerRuns() const {
  // An id of 0 marks a timer whose routine id has not been stored yet, so it does not count as
  // running.
  return lineTimer_ && lineTimer_->id != 0 && world().routines().IsRunning(lineTimer_->id);
}

// Ends the routine and forgets the handle, whereas a bare reset() leaves the routine to wake up.
void DialogController::Stop(std::optional<Timer>& timer) {
  if (timer && timer->id != 0) StopRoutine(timer->id);
  timer.reset();
}

void DialogController::StartLineTimer(float seconds, bool closeable) {
  Stop(lineTimer_);
  lineSeconds_ = seconds;
  lineCloseable_ = closeable;
  const uint64_t token = nextToken_++;
  // The entry is stored with its token before the routine starts, so the routine can recognise it.
  // The id is filled in only if the entry is still this one, not cleared or replaced in the
  // meantime.
  lineTimer_ = Timer{0, token};
  const eng::RoutineId id = StartRoutine(LineTimer(seconds, closeable, token, generation_));
  if (lineTimer_ && lineTimer_->token == token) lineTimer_->id = id;
}

void DialogController::StartTalkTimer(float seconds) {
  Stop(talkTimer_);
  const uint64_t token = nextToken_++;
  talkTimer_ = Timer{0, token};
  const eng::RoutineId id = StartRoutine(TalkTimer(seconds, token));
  if (talkTimer_ && talkTimer_->token == token) talkTimer_->id = id;
}

void DialogController::StartShoutTimer(float seconds) {
  Stop(shoutTimer_);
  const uint64_t token = nextToken_++;
  shoutTimer_ = Timer{0, token};
  const eng::RoutineId id = StartRoutine(ShoutTimer(seconds, token));
  if (shoutTimer_ && shoutTimer_->token == token) shoutTimer_->id = id;
}

// The token tells whether lineTimer_ still belongs to this routine; the generation tells whether
// its dialog is still current. Only the second ends it: if a shout cleared the handle in
// generation 3, the routine still goes on, but once Init has made it 4, it stops.
eng::Routine DialogController::LineTimer(float seconds, bool closeable, uint64_t token, uint64_t generation) {
  co_await eng::WaitSeconds{seconds};
  // Released before the calls below, since presenting a line may start a new timer, and
  // StartLineTimer first stops whatever routine the handle names: here, this one.
  if (lineTimer_ && lineTimer_->token == token) lineTimer_.reset();
  if (generation != generation_) co_return;  // that dialog is over
  if (closeable) HideDialog();
  PresentNextLine();
  // Tells ClickEmpty that the line on show replaced another without a tap. The generation is
  // compared again because presenting may itself have ended the dialog.
  lineByTimer_ = generation == generation_ && LineTimerRuns();
}

eng::Routine DialogController::TalkTimer(float seconds, uint64_t token) {
  co_await eng::WaitSeconds{seconds};
  // Unlike LineTimer, a talk timer that was replaced or cleared does nothing, so it cannot silence
  // a newer line's talking state.
  if (!talkTimer_ || talkTimer_->token != token) co_return;
  talkTimer_.reset();
  OpponentTalking = false;
}

eng::Routine DialogController::ShoutTimer(float seconds, uint64_t token) {
  co_await eng::WaitSeconds{seconds};
  if (!shoutTimer_ || shoutTimer_->token != token) co_return;
  // Cleared before HideDialog, which stops the routine held in shoutTimer_ and would otherwise
  // stop this one while it runs.
  shoutTimer_.reset();
  GetDialogHost().DestroyAllVoiceOvers();
  // A menu keeps its catcher: taps outside it must still leave the conversation.
  if (!ShowingOptions) SetCatcher(false);
  HideDialog();
}

}  // namespace game
