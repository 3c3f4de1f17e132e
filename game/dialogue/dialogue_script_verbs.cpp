/*
 * Lets a play script act on the dialogue and ask about its state. Each handler looks up the
 * DialogController anew when it runs, so none holds on to a presenter between script lines. A verb
 * returns a message when it cannot act, otherwise the result of its tap. A condition returns
 * whether it holds and uses `why` to describe what it found.
 */
#include "game/dialogue/dialogue_script_verbs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "engine/render/viewport.h"
#include "engine/playscript/play_script.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_option.h"

namespace game {
namespace {

// Puts the arguments back together with single spaces, so a choice of several words can be
// searched for: "Ask" and "him" become "Ask him".
std::string Join(const eng::PlayScript::Args& args) {
  std::string out;
  for (const std::string& a : args) out += (out.empty() ? "" : " ") + a;
  return out;
}

bool IsNumber(const std::string& s) {
  // The limit of three digits keeps std::stoul within range. Longer digit strings are searched for
  // as choice text instead.
  return !s.empty() && s.size() < 4 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string ChoiceText(const DialogOption& slot) { return slot.text() ? slot.text()->text : std::string(); }

std::string ListChoices(const std::vector<DialogOption*>& slots) {
  std::string out;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Numbered from 1, as the choose verb counts: 1 "Yes", 2 "No".
    out += (i ? ", " : "") + std::to_string(i + 1) + " \"" + ChoiceText(*slots[i]) + "\"";
  }
  return out;
}

std::string State(const DialogController& d) {
  // The order sets what is reported when several flags are on: a menu hides a shout, and a shout
  // hides a dialog.
  if (d.ShowingOptions) return "a menu is up";
  if (d.Shouting) return "the shout \"" + d.lastShoutKey + "\" is up";
  if (d.ShowingDialog) return "the dialog \"" + d.lastDialogKey() + "\" is up";
  return "nothing is up";
}

// The catcher fills the screen, so its centre may lie under a tall menu: then a free spot near
// the top of the canvas is tapped instead, which the box and the menu never cover.
std::optional<std::string> TapCatcher(eng::PlayScript& s, eng::GameObject& catcher) {
  eng::Engine& engine = s.engine();
  const eng::Vec2 centre = s.ScreenCentre(catcher);
  eng::GameObject* top = engine.events().ObjectUnder(engine.world(), centre, engine.viewport(), engine.camera());
  // Tapping by path is used only if the catcher itself is topmost at its centre.
  if (top == &catcher) return s.Tap(catcher.Path());
  const eng::Viewport v = engine.viewport();
  const eng::Vec2 canvasSpots[] = {{0, 480}, {-880, 480}, {880, 480}};
  for (eng::Vec2 spot : canvasSpots) {
    const eng::Vec2 screen = v.CanvasToScreen(spot);
    // Each spot is tested with the same hit test as the centre, and the first one where the
    // catcher is topmost is pressed.
    if (engine.events().ObjectUnder(engine.world(), screen, v, engine.camera()) == &catcher) {
      return s.PressAt(screen, 0);
    }
  }
  // `top` is still what was found at the centre, so the message names that object and not what
  // covers the other spots.
  return "the dialogue catcher is covered by \"" + (top ? top->name : std::string("nothing")) + "\"";
}

}  // namespace

void AddDialogueVerbs(eng::PlayScript& script) {
  // The handlers copy this pointer, so the PlayScript must stay alive at the same address for as
  // long as they can run.
  eng::PlayScript* s = &script;
  script.AddVerb("advance", [s](const eng::PlayScript::Args& a) -> std::optional<std::string> {
    if (!a.empty()) return "advance takes nothing";
    DialogController* d = DialogController::Find(s->engine().world());
    if (!d) return "there is no dialogue presenter";
    // activeInHierarchy also rules out a catcher whose parent is switched off.
    if (!d->panelEmpty || !d->panelEmpty->activeInHierarchy()) {
      return "nothing to advance: the dialogue catcher is not up (" + State(*d) + ")";
    }
    return TapCatcher(*s, *d->panelEmpty);
  });
  script.AddVerb("choose", [s](const eng::PlayScript::Args& a) -> std::optional<std::string> {
    if (a.empty()) return "choose takes TEXT or a number";
    DialogController* d = DialogController::Find(s->engine().world());
    if (!d) return "there is no dialogue presenter";
    const std::vector<DialogOption*> slots = d->VisibleOptions();
    if (slots.empty()) return "no option menu is up (" + State(*d) + ")";
    const std::string wanted = Join(a);
    DialogOption* pick = nullptr;
    // A lone short number is a position, not text. With three choices, 2 picks slots[1], while 0
    // and 4 fail with the list of choices.
    if (a.size() == 1 && IsNumber(wanted)) {
      const size_t n = std::stoul(wanted);
      if (n < 1 || n > slots.size()) {
        return "there is no choice " + wanted + "; the menu shows " + ListChoices(slots);
      }
      pick = slots[n - 1];
    } else {
      // The match is case-sensitive and the first slot in the order of VisibleOptions wins, so a
      // short TEXT shared by two choices picks the earlier one.
      auto it = std::find_if(slots.begin(), slots.end(),
                             [&](DialogOption* slot) { return ChoiceText(*slot).find(wanted) != std::string::npos; });
      if (it == slots.end()) return "no choice shows \"" + wanted + "\"; the menu shows " + ListChoices(slots);
      pick = *it;
    }
    return s->Tap(pick->gameObject().Path());
  });
  script.AddCondition("shout", [s](const eng::PlayScript::Args& a, std::string& why) {
    DialogController* d = DialogController::Find(s->engine().world());
    if (!d) {
      why = "there is no dialogue presenter";
      return false;
    }
    // Filled in whether or not the condition holds.
    why = d->lastShoutKey.empty() ? "no shout has been shown" : "the last shout is \"" + d->lastShoutKey + "\"";
    // Exactly one argument is needed; with none or several the condition is false whatever was
    // shown.
    return a.size() == 1 && d->lastShoutKey == a[0];
  });
  script.AddCondition("dialog", [s](const eng::PlayScript::Args& a, std::string& why) {
    DialogController* d = DialogController::Find(s->engine().world());
    if (!d) {
      why = "there is no dialogue presenter";
      return false;
    }
    why = d->lastDialogKey().empty() ? "no dialog has been played" : "the last dialog is \"" + d->lastDialogKey() + "\"";
    return a.size() == 1 && d->lastDialogKey() == a[0];
  });
  script.AddCondition("idle", [s](const eng::PlayScript::Args& a, std::string& why) {
    DialogController* d = DialogController::Find(s->engine().world());
    if (!d) return a.empty();  // no presenter: nothing can be up
    why = State(*d);
    // Any argument makes the condition false, even while nothing is up.
    return a.empty() && d->IsIdle();
  });
}

}  // namespace game
