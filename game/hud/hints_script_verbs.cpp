/*
 * Registers three play-script conditions that ask whether the hint pager is open and what it
 * shows. Each check fetches the pager's text afresh, so no state is held between checks. When a
 * condition fails, it writes the reason into why.
 */
#include "game/hud/hints_script_verbs.h"

#include <string>

#include "engine/core/object.h"
#include "engine/playscript/play_script.h"
#include "engine/ui/text.h"
#include "game/hud/named_objects.h"
#include "game/hud/pager.h"
#include "game/localization/string_tools.h"
#include "game/localization/upper_case.h"

namespace game {
namespace {

using Args = eng::PlayScript::Args;

// The open pager's text, or nothing when no pager is open.
const std::string* PagerBody() {
  // Missing object, missing component and missing body all give nullptr, so to the conditions they
  // all count as no open pager. The result points into the live text component: use it at once and
  // don't store it.
  eng::GameObject* object = NamedObjects::Find(Pager::kName);
  Pager* pager = object ? object->GetComponent<Pager>() : nullptr;
  return pager && pager->body ? &pager->body->text : nullptr;
}

bool OneKey(const Args& a, const char* verb, std::string& why) {
  if (a.size() == 1) return true;
  why = std::string(verb) + " takes KEY";
  return false;
}

}  // namespace

void AddHintsVerbs(eng::PlayScript& script) {
  script.AddCondition("hint", [](const Args& a, std::string& why) {
    if (!OneKey(a, "hint", why)) return false;
    const std::string* body = PagerBody();
    if (!body) {
      why = "no pager is open";
      return false;
    }
    // The tags are part of the search, so a string localized as "Look up" is sought as "<B>LOOK
    // UP</B>" and the same words in plain type don't match.
    const std::string wanted = "<B>" + ToUpperText(StringTools::GetString(a[0])) + "</B>";
    if (body->find(wanted) != std::string::npos) return true;
    why = "the pager's newest line is not " + a[0] + " (it shows \"" + *body + "\")";
    return false;
  });
  script.AddCondition("pager", [](const Args& a, std::string& why) {
    if (!OneKey(a, "pager", why)) return false;
    const std::string* body = PagerBody();
    if (!body) {
      why = "no pager is open";
      return false;
    }
    if (body->find(ToUpperText(StringTools::GetString(a[0]))) != std::string::npos) return true;
    why = "the pager does not show " + a[0] + " (it shows \"" + *body + "\")";
    return false;
  });
  // Arguments are ignored here, so there is no OneKey check.
  script.AddCondition("no-pager", [](const Args&, std::string& why) {
    if (!PagerBody()) return true;
    why = "a pager is open";
    return false;
  });
}

}  // namespace game
