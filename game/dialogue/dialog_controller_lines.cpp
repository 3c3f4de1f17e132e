// The presenter's dialogs and shouts: starting a dialog, presenting its lines one by one, and
// showing a shout.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_colors.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_host.h"
#include "game/dialogue/dialog_text_time.h"
#include "game/localization/composite_format.h"
#include "game/localization/localization_manager.h"

namespace game {
namespace {

// Counts the nesting of PresentNextLine and ShowDialog: a trigger may call back into the presenter.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};

}  // namespace

bool DialogController::ShowDialog(std::string_view key, const std::vector<std::string>& keysToRemove) {
  if (showing_ >= kMaxNestedDialogs) {
    eng::log::Error("ShowDialog: \"", key, "\" refused: its triggers start dialogs ", kMaxNestedDialogs,
                    " deep (a dialog that starts itself again?); the last one started plays");
    return false;
  }
  Nesting nesting(showing_);
  std::optional<Dialog> found = LocalizationManager::GetInstance().GetDialog(key);
  if (!found) {
    eng::log::Warning("ShowDialog: the dialogue script has no dialog \"", key, "\"");
    // Called on its own (a choice whose menu just went, a farewell), the catcher may be left up
    // with nothing to advance: take it down. Inside a playing dialog, that dialog goes on.
    if (presenting_ == 0 && !ShowingOptions && !Shouting && !LineTimerRuns() && panelEmpty &&
        panelEmpty->activeSelf()) {
      HideDialog();
    }
    return false;
  }
  ++generation_;
  lineByTimer_ = false;
  Stop(lineTimer_);
  Stop(talkTimer_);
  // The dialog takes the box over from a shout: the shout's timer must not close it.
  Stop(shoutTimer_);
  Shouting = false;

  SetMultiTouch(false);
  GetDialogHost().HideBackButton();
  GetDialogHost().SetCursorDefault();
  SetCatcher(true);
  ShowingDialog = ShowingDialogOnly = true;
  // Cleared, so that a dialog opening with a control line shows no stale text.
  SetText("");
  SetTextColor(eng::Color::White());
  SetFontStyle(true, false);
  GetDialogHost().CleanCornerText();

  lastDialogKey_ = std::string(key);
  currentDialog = std::move(found);
  for (const std::string& remove : keysToRemove) {
    auto& lines = currentDialog->lines;
    auto it = std::find_if(lines.begin(), lines.end(), [&](const LinePtr& l) { return l->key == remove; });
    if (it != lines.end()) lines.erase(it);
  }
  if (currentDialog->method) {
    const uint64_t generation = generation_;
    RunTrigger(*currentDialog->method);
    if (generation != generation_) return true;  // the trigger moved on to something else
  }
  dialogLines = currentDialog->lines;
  PresentNextLine();
  return true;
}

void DialogController::PresentNextLine() {
  Nesting nesting(presenting_);
  if (dialogLines.empty()) {
    DialogEnded();
    return;
  }
  const LinePtr line = dialogLines.front();
  dialogLines.erase(dialogLines.begin());
  const uint64_t generation = generation_;
  const float seconds = ShowLine(*line);
  // A trigger of the line may have started another dialog, which runs its own timers.
  if (generation != generation_) return;
  if (frozenDialogs) {
    StartTalkTimer(seconds);
  } else {
    StartLineTimer(seconds, line->IsCloseable());
  }
}

void DialogController::DialogEnded() {
  if (!currentDialog) return;
  const auto& lines = currentDialog->lines;
  if (lines.empty()) {
    // Nothing to show (the loader reported it): do not leave an empty box waiting for taps.
    if (!ShowingOptions) HideDialog();
  } else if (lines.back()->IsCloseable()) {
    HideDialog();
  }
  if (currentDialog->key && currentDialog->key->find("bye") != std::string::npos) {
    // A farewell ends the conversation, whether or not its last line closes the box.
    if (ShowingDialog || (panelEmpty && panelEmpty->activeSelf())) HideDialog();
    Init();
  }
}

float DialogController::ShowLine(const Line& line) {
  lineTime = Now();
  const uint64_t generation = generation_;
  if (!line.actor) {
    // A control line: the text shown stays as it is, and no voice plays.
    if (line.optionDialogKey) {
      if (line.trigger) {
        RunTrigger(*line.trigger);
      } else {
        ShowOptions(*line.optionDialogKey);
      }
    } else if (line.trigger) {
      RunTrigger(*line.trigger);
      // A trigger that started another dialog keeps that dialog's box.
      if (generation == generation_ && line.close != "false") HideDialog();
    }
    return GetTextTime(std::nullopt, line);
  }
  SetFontStyle(true, false);
  SetText(line.value.value_or(""));
  if (line.trigger) {
    RunTrigger(*line.trigger);
    if (generation != generation_) return 0;
  }
  const eng::Color color = LineColor(line, currentDialog ? &*currentDialog : nullptr);
  OpponentTalking = *line.actor != "You";
  actor = *line.actor;
  SetTextColor(color);
  SetSpeaker(actor, color);
  Log(actor, dialogText ? dialogText->text : std::string());
  const std::optional<double> voice = GetDialogHost().PlayVoiceOver(line.voices);
  return GetTextTime(voice, line);
}

void DialogController::Shout(std::string_view key, const std::vector<std::string>& pars) {
  ShowShout(key, pars, kShoutColor, true, std::nullopt);
}

void DialogController::Shout(std::string_view key, eng::Color color, bool close, float pTime) {
  // The rooms pass their colour with alpha 0; the shout is meant to be seen.
  color.a = 1;
  ShowShout(key, {}, color, close, pTime >= 0 ? std::optional<float>(pTime) : std::nullopt);
}

void DialogController::ShowShout(std::string_view key, const std::vector<std::string>& pars, eng::Color color,
                                 bool closes, std::optional<float> forcedTime) {
  if (!dialogText) return;
  Stop(shoutTimer_);
  lineTimer_.reset();  // forgotten only: a dialog's running line timer keeps running
  GetDialogHost().CleanCornerText();
  ShowingDialog = Shouting = true;

  std::string text(key);
  float seconds = kMinTextSeconds;
  const std::shared_ptr<const game::Shout> shout = LocalizationManager::GetInstance().GetShout(key);
  if (shout && !shout->lines.empty()) {
    const int count = static_cast<int>(shout->lines.size());
    shoutKeyIndex = key == lastShoutKey ? (std::max(shoutKeyIndex, 0) + 1) % count : 0;
    const Line& line = *shout->lines[static_cast<size_t>(shoutKeyIndex)];
    const std::optional<double> voice = GetDialogHost().PlayVoiceOver(line.voices);
    text = line.value.value_or("");
    seconds = GetTextTime(voice, line);
  } else {
    eng::log::Warning("Shout: the dialogue script has no shout \"", key, "\"", shout ? " with lines" : "");
  }
  if (forcedTime) seconds = *forcedTime;

  SetFontStyle(true, true);
  SetSpeaker("", color);  // a comment, no one's line
  SetText(FormatOrWarn(text, pars, key));
  Log("", dialogText->text);
  SetTextColor(color);
  if (closes && !frozenDialogs) {
    StartShoutTimer(seconds);
  } else {
    shoutTimer_ = Timer{0, nextToken_++};  // stays until a tap
  }
  lastShoutKey = std::string(key);
}

}  // namespace game
