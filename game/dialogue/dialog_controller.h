#pragma once
// The dialogue presenter: puts shouts, dialogs and option menus of the mission's dialogue
// script on screen. It lives in the persistent HUD (one instance, on the object named
// "DialogController", built from "Prefabs/Common/Dialog"); scene scripts reach it through the
// HUD, and dialogue data through triggers such as "DialogController:ReturnToOptions".
//
//   dialog.Shout("does.not.work");                 // a comment that closes by itself
//   dialog.ShowDialog("hit.chicken");              // lines timed by voice or word count
//   dialog.ShowOptions("chicken.options", {"chicken.options.3"});  // a menu, one choice left out
//   if (dialog.IsOpponentTalking()) ...            // the talk hook (talk_animation.h)
//
// Timing: a line shows for GetTextTime (dialog_text_time.h). In automatic mode lines advance
// by themselves and a tap only cuts the current one short; in manual mode ("FrozenDialogs",
// read when the presenter is created) only a tap advances, and shouts stay until a tap. Taps
// within 200 ms of a line appearing are ignored. A tap that lands just after a line came up by
// itself was meant for the line before: it only lets the new line show its whole time, so one
// tap never moves on by two lines. Timers run on the game clock; the tap guard reads the
// unscaled clock.
//
// The parts (the box, its text, the menu panel with its choice slots, the full-screen catcher)
// are children named by the path fields below; the slots are the DialogOption components under
// the menu panel, in order.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "game/localization/dialogue_records.h"

namespace eng {
class GameObject;
class Text;
class World;
}  // namespace eng

namespace game {

class DialogOption;

class DialogController : public eng::Component {
 public:
  static constexpr double kTapGuardSeconds = 0.2;
  // How soon after a line came up by itself a tap still counts as aimed at the line before.
  static constexpr double kLateTapSeconds = 0.7;
  // Dialogs started from inside a dialog's triggers, one within another. Real scripts go two or
  // three deep; a trigger that starts its own dialog again would otherwise recurse for ever.
  static constexpr int kMaxNestedDialogs = 8;
  static constexpr const char* kObjectName = "DialogController";
  static constexpr const char* kPrefab = "Prefabs/Common/Dialog";

  // ---- layout (scene data)
  std::string dialogTextPath = "PanelDialog/DialogText";
  std::string panelDialogPath = "PanelDialog";
  std::string panelOptionsPath = "PanelOptions";
  std::string panelEmptyPath = "PanelEmpty";
  // Optional: the label naming who speaks the line on show, in the speaker's colour.
  std::string speakerTextPath = "PanelDialog/Speaker";
  float optionSpacing = 12;  // canvas pixels between two choice slots
  // Optional: a band behind the slots, sized to them, with an optional child "Rule" on its top.
  std::string optionsBackdropPath = "PanelOptions/Backdrop";
  float optionsPadding = 28;  // canvas pixels of band around the slots

  // ---- parts, found in Awake
  eng::Text* dialogText = nullptr;
  eng::Text* directText = nullptr;  // faded out when the box hides; the same element
  eng::Text* speakerText = nullptr;
  eng::GameObject* panelDialog = nullptr;
  eng::GameObject* panelOptions = nullptr;
  eng::GameObject* panelEmpty = nullptr;
  eng::GameObject* optionsBackdrop = nullptr;
  std::vector<DialogOption*> options;

  // ---- state (read by the HUD and scene scripts)
  bool ShowingDialog = false;      // a line or a shout is up
  bool ShowingDialogOnly = false;  // a dialog (not a shout) is up
  bool ShowingOptions = false;     // a menu is up
  bool Shouting = false;
  bool OpponentTalking = false;    // the last line shown is not the player's
  std::string actor;               // speaker of the current line; "" while the box is hidden
  bool frozenDialogs = false;      // manual mode
  std::optional<Dialog> currentDialog;              // clone of the dialog being played
  std::optional<OptionDialog> currentOptionDialog;  // clone of the last menu opened
  std::vector<LinePtr> dialogLines;                 // lines of currentDialog not yet shown
  std::string lastShoutKey;
  int shoutKeyIndex = 0;
  double lineTime = -std::numeric_limits<double>::infinity();  // unscaled clock

  // ---- what the HUD, interactables and scene scripts call
  // Plays dialog `key`, leaving out for this showing the lines whose "@key" is listed. False
  // (a warning naming the key) when the script has no such dialog; the presenter is then left
  // as it was, except that a catcher left up with nothing to advance comes down. False too (an
  // error) when triggers have already nested kMaxNestedDialogs dialogs: the innermost one plays.
  bool ShowDialog(std::string_view key, const std::vector<std::string>& keysToRemove = {});
  // Opens menu `key`, leaving out the choices whose "@dialogKey" is listed. A key that names no
  // menu does nothing (a warning names it).
  void ShowOptions(std::string_view key, const std::vector<std::string>& keysToRemove = {});
  // Shout `key` in the shout colour; `pars` fill "{0}", "{1}", ... A key that names no shout
  // shows the key itself for 1.5 s. Repeating a key walks through its lines.
  void Shout(std::string_view key, const std::vector<std::string>& pars = {});
  // The rooms' form: the colour's red, green and blue (shown opaque); `close` false keeps the
  // shout up until a tap; `pTime` >= 0 replaces the line's time.
  void Shout(std::string_view key, eng::Color color, bool close, float pTime);
  // A tap reached the presenter: advances, dismisses or leaves.
  void ClickEmpty();
  bool IsOpponentTalking() const { return OpponentTalking && !ShowingOptions; }
  // Ends everything at once (before another scene loads).
  void Kill();
  // Forgets the current dialog and menu and clears the showing states.
  void Init();
  void HideDialog();
  void HideOptions();

  // ---- trigger methods
  void ReturnToOptions();        // the current menu again, its removed choices still removed
  void GoBackToParentOptions();  // the current menu's "@parent", fresh
  void Exit();                   // leaves the conversation through its farewell

  // ---- queries
  // No line, shout or menu up.
  bool IsIdle() const { return !ShowingDialog && !Shouting && !ShowingOptions; }
  // The dialog playing, or the last one played; "" before the first.
  const std::string& lastDialogKey() const { return lastDialogKey_; }
  // The choice slots on screen, top first.
  std::vector<DialogOption*> VisibleOptions() const;
  // The presenter of `world`, or nullptr.
  static DialogController* Find(eng::World& world);

  void Awake() override;
  void OnDestroy() override;
  static void Describe(eng::TypeBuilder<DialogController>& t);

  // The lines shown in the scene on show, oldest first, for reading back (a comment has no
  // actor). A new scene starts an empty log.
  struct LoggedLine {
    std::string actor;
    std::string text;
  };
  static constexpr size_t kLogLines = 40;
  std::vector<LoggedLine> ConversationLog() const;

 private:
  void Log(std::string actor, std::string text);
  struct Timer {
    eng::RoutineId id = 0;  // 0: not running (a manual-mode shout waits for a tap)
    uint64_t token = 0;     // tells this timer from later ones
  };

  bool FindParts();
  // Presenting lines.
  void PresentNextLine();
  void DialogEnded();
  // Shows `line`; its time in seconds.
  float ShowLine(const Line& line);
  void ShowShout(std::string_view key, const std::vector<std::string>& pars, eng::Color color, bool closes,
                 std::optional<float> forcedTime);
  // Menus.
  void ShowMenu();
  void FillSlots();
  // Timers.
  void StartLineTimer(float seconds, bool closeable);
  void StartTalkTimer(float seconds);
  void StartShoutTimer(float seconds);
  eng::Routine LineTimer(float seconds, bool closeable, uint64_t token, uint64_t generation);
  eng::Routine TalkTimer(float seconds, uint64_t token);
  eng::Routine ShoutTimer(float seconds, uint64_t token);
  bool LineTimerRuns() const;
  void Stop(std::optional<Timer>& timer);
  // The text element.
  void SetText(const std::string& text);
  void SetTextColor(eng::Color color);
  void SetTextAlpha(float alpha);
  void SetFontStyle(bool bold, bool italic);
  // Names the speaker above the line ("" for none: shouts, an unnamed speaker).
  void SetSpeaker(std::string_view actor, eng::Color color);
  // The box shows while its text is visible and not empty.
  void RefreshBox();
  void SetCatcher(bool active);
  void SetMultiTouch(bool on);
  void RunTrigger(const std::string& trigger);
  double Now() const;

  std::optional<Timer> lineTimer_, talkTimer_, shoutTimer_;
  // The line on screen came up by its predecessor's timer (automatic mode), with this time.
  bool lineByTimer_ = false;
  float lineSeconds_ = 0;
  bool lineCloseable_ = false;
  uint64_t nextToken_ = 1;
  // Grows whenever the dialog being played changes (a new dialog, Init, Kill): a timer or a
  // line that belongs to an earlier one then leaves the presenter alone.
  uint64_t generation_ = 0;
  int presenting_ = 0;  // depth of PresentNextLine calls (triggers may call back in)
  int showing_ = 0;     // depth of ShowDialog calls
  std::string lastDialogKey_;
  std::vector<LoggedLine> log_;
  std::string logScene_;  // the scene the log belongs to
};

}  // namespace game
