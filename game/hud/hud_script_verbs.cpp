/*
 * Registers the play-script conditions that test saved values and whether the HUD is at rest. For
 * flag and global, the stored value goes through Check, which compares it with the script's text
 * in Matches and, on a mismatch, has Describe word the reason. The idle condition asks Moving
 * instead, where an empty reason means success. A wrong number of arguments fails the condition
 * with a usage text in `why`.
 */
#include "game/hud/hud_script_verbs.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/world.h"
#include "engine/playscript/play_script.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game {
namespace {

using Args = eng::PlayScript::Args;

std::string Describe(const std::optional<Value>& v) {
  if (!v || v->IsNull()) return "not stored";
  if (const bool* b = v->As<bool>()) return *b ? "true" : "false";
  if (v->IsNumber()) {
    std::ostringstream out;
    // Default stream precision is six significant digits, so a stored 1234567 is reported as
    // 1.23457e+06 although Matches compares the full value.
    out << v->AsDouble();
    return out.str();
  }
  if (const std::string* s = v->As<std::string>()) return "\"" + *s + "\"";
  return "a list or a dictionary";
}

std::optional<double> ParseNumber(const std::string& text) {
  try {
    size_t used = 0;
    const double d = std::stod(text, &used);
    // The whole text must be a finite number: "12" passes, "12px" stops after 2 of 4 characters
    // and fails, and "inf" parses but is refused. Empty or out-of-range text throws and also ends
    // as nullopt.
    if (used == text.size() && std::isfinite(d)) return d;
  } catch (...) {
  }
  return std::nullopt;
}

// Whether the stored value reads as `expected` (see the header for the rules).
bool Matches(const std::optional<Value>& v, const std::string& expected) {
  if (!v || v->IsNull()) return expected == "false" || expected == "0" || expected.empty();
  // Only the words match a stored bool: "0" fits a missing key but not a stored false.
  if (const bool* b = v->As<bool>()) return expected == (*b ? "true" : "false");
  if (v->IsNumber()) {
    const std::optional<double> e = ParseNumber(expected);
    // The tolerance is 1e-6 up to a size of 1 and grows with the expected number above that: for
    // 2000000 it is 2, so a stored 2000001 still matches.
    return e && std::fabs(*e - v->AsDouble()) <= 1e-6 * std::max(1.0, std::fabs(*e));
  }
  if (const std::string* s = v->As<std::string>()) return *s == expected;
  return false;
}

bool Check(const std::string& what, const std::optional<Value>& v, const std::string& expected, std::string& why) {
  if (Matches(v, expected)) return true;
  why = what + " is " + Describe(v);
  return false;
}

// The reason the HUD is not at rest, or "" when it is.
std::string Moving(eng::Engine& engine) {
  // FadingScene covers the frames between FadingOut being cleared, when the new scene may
  // activate, and FadingIn being set, when the curtain starts to open.
  if (HUD::FadingOut || HUD::FadingIn || HUD::FadingScene || engine.world().IsLoading()) return "a room change runs";
  if (HUD* hud = HUD::Existing()) {
    if (hud->movingInventory || hud->processing) return "the inventory is sliding";
    if (hud->showingPickedItem || hud->fadingOutSelectedItem || !hud->queuedItems.empty()) return "a banner shows";
    if (hud->showingTimePassed) return "the time-passed panel shows";
  }
  if (engine.tweens().IsTweening(HUD::kItemMoveId)) return "an item flies to the briefcase";
  // Found through the world, not the HUD, so a dialogue counts even when no HUD exists.
  if (DialogController* dialog = DialogController::Find(engine.world()); dialog && !dialog->IsIdle()) {
    return "a dialogue shows";
  }
  return {};
}

}  // namespace

void AddHudVerbs(eng::PlayScript& script) {
  eng::PlayScript* s = &script;
  script.AddCondition("flag", [](const Args& a, std::string& why) {
    if (a.size() == 2) {
      // Read at each check, so the short form follows a change of mission during the script.
      const std::string mission = Tools::GetCurrentMission();
      return Check("the " + mission + " flag " + a[0], Prefs::Get(mission, a[0]), a[1], why);
    }
    if (a.size() == 3) return Check("the " + a[0] + " flag " + a[1], Prefs::Get(a[0], a[1]), a[2], why);
    why = "flag takes KEY VALUE or MISSION KEY VALUE";
    return false;
  });
  script.AddCondition("global", [](const Args& a, std::string& why) {
    if (a.size() != 2) {
      why = "global takes KEY VALUE";
      return false;
    }
    std::optional<Value> v;
    // This lookup gives a pointer, so the value is copied into an optional for Check; a null
    // pointer stays "not stored".
    if (std::shared_ptr<Value> stored = Prefs::Get(a[0])) v = *stored;
    return Check("the global " + a[0], v, a[1], why);
  });
  script.AddCondition("progress", [](const Args& a, std::string& why) {
    if (a.size() != 1) {
      why = "progress takes KEY";
      return false;
    }
    if (Tools::ContainsProgressPref(a[0])) return true;
    why = Tools::GetCurrentMission() + " has not reached " + a[0];
    return false;
  });
  script.AddCondition("idle", [s](const Args& a, std::string& why) {
    if (!a.empty()) {
      why = "idle takes nothing";
      return false;
    }
    why = Moving(s->engine());
    return why.empty();
  });
}

}  // namespace game
