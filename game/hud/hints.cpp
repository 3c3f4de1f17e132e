#include "game/hud/hints.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/hud_seams.h"
#include "game/hud/named_objects.h"
#include "game/hud/pager.h"
#include "game/localization/string_tools.h"
#include "game/state/cases.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game::Hints {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// A fresh pager, or nullptr (logged) when the resource cannot be built.
Pager* NewPager() {
  eng::GameObject* object = NamedObjects::Instantiate(Pager::kPrefab, Pager::kName);
  if (!object) return nullptr;
  Pager* pager = object->GetComponent<Pager>();
  if (!pager) {
    eng::log::Error(Pager::kPrefab, " has no Pager component");
    // Left in place, the object would keep the pager's name in use, and PagerBlocked would refuse
    // the hints that follow.
    object->world().Destroy(object);
  }
  return pager;
}

// The pager's own name is in the list, so a second request does not stack another pager on an open
// one.
bool PagerBlocked() {
  for (const char* panel : {"PauseModal", "ConfigurationModal", "ControlsUIModal", Pager::kName}) {
    if (NamedObjects::Exists(panel)) return true;
  }
  return false;
}

}  // namespace

std::string LineKey(std::string_view mission, std::string_view step, int n) {
  // Only the mission is lower-cased; the step keeps its case. LineKey("Dog", "WheelOpened", 2)
  // gives "help_dog_WheelOpened_2".
  return "help_" + Lower(mission) + "_" + std::string(step) + "_" + std::to_string(n);
}

std::optional<std::string> GetPrefHelp() {
  for (const std::string& step : Tools::GetHelpValues(Tools::GetCurrentMission())) {
    if (!Tools::ContainsProgressPref(step)) return step;
  }
  return std::nullopt;
}

int GetPrefsDepth(std::string_view pref) {
  const std::string mission = Tools::GetCurrentMission();
  int n = 0;
  while (StringTools::ContainsString(LineKey(mission, pref, n + 1))) ++n;
  return n;
}

void RequestHint(bool /*clicked*/) {
  HUD::DestroyAllModalsInActiveScene();
  // A depth below 1 can only come from a damaged store: start again at the first line.
  const int d = std::max(1, Tools::GetPrefInt(PrefsKeys::HintDepth, 1));
  const std::string mission = Tools::GetCurrentMission();
  const std::optional<std::string> step = GetPrefHelp();
  const CaseRecord* record = Cases::Find(mission);
  if ((!record || record->hintsRepeatUnseenLine) && step) {
    // A line asked for but never seen (the pager was closed by something else) is not skipped.
    if (Tools::GetPrefBool(LineKey(mission, *step, d))) {
      ShowPager(d);
    } else {
      ShowPager(d >= 2 ? d - 1 : 1);
    }
    return;
  }
  ShowPager(d);
}

void ShowPager(int depth) {
  // Returns before anything is saved, so a blocked line is not marked as shown.
  if (PagerBlocked()) return;
  Tools::SetPrefGlobalBool(PrefsKeys::PagerUsed, true);
  if (HUD* hud = HUD::Existing(); hud && hud->IsDialogShowing()) hud->ClickEmpty();
  Pager* pager = NewPager();
  if (!pager) return;
  const std::string mission = Tools::GetCurrentMission();
  const int extras = Tools::GetMissionExtrasPercentage(mission);
  const std::optional<std::string> step = GetPrefHelp();
  if (!Tools::GetPrefBool(PrefsKeys::Success) || (extras < 100 && step)) {
    if (!step) {
      pager->DisableMoreHints();
      pager->Show(true, "help_empty_1");
      return;
    }
    const std::string key = LineKey(mission, *step, depth);
    // Marks only the newest line, which is the mark RequestHint tests.
    Tools::SetPrefBool(key, true);
    std::string body;
    if (StringTools::ContainsString(key)) {
      // Depth 2 gives the first line plain and the second in bold, each ending in a line break. If
      // the line at this depth does not exist, the body stays empty.
      for (int i = 1; i <= depth; ++i) {
        const std::string line = StringTools::GetString(LineKey(mission, *step, i));
        body += i == depth ? "<b>" + line + "</b>" : line;
        body += "\n";
      }
    }
    if (!StringTools::ContainsString(LineKey(mission, *step, depth + 1))) pager->DisableMoreHints();
    pager->moreHintsCallback = [] { ShowDeeperHint(); };
    pager->Show(true, false, body);
    return;
  }
  pager->DisableMoreHints();
  // Reached only after success. Below 100 percent extras this means no step is left, because an
  // open step would have taken the branch above.
  pager->Show(true, extras >= 100 ? "help_empty" : "help_put_back");
}

void ShowDeeperHint() {
  // The open pager has to go first, since ShowPager does nothing while one exists.
  if (eng::GameObject* open = NamedObjects::Find(Pager::kName)) {
    if (Pager* pager = open->GetComponent<Pager>()) {
      pager->Destroy();
    } else {
      open->world().Destroy(open);
    }
  }
  // The new depth is at least 2, even when nothing valid is saved, and it is stored before the
  // pager opens.
  const int depth = std::max(1, Tools::GetPrefInt(PrefsKeys::HintDepth, 1)) + 1;
  Tools::SetPrefInt(PrefsKeys::HintDepth, depth);
  ShowPager(depth);
}

Pager* ShowTutorialPager(std::string_view key, std::function<void()> action) {
  Pager* pager = NewPager();
  if (!pager) return nullptr;
  pager->DisableMoreHints();
  pager->Show(true, key, std::move(action));
  return pager;
}

Pager* ShowItemHint(std::string_view text) {
  // One pager at a time: an item's hint replaces whatever the pager showed.
  if (eng::GameObject* open = NamedObjects::Find(Pager::kName)) {
    if (Pager* old = open->GetComponent<Pager>()) old->Destroy();
  }
  Pager* pager = NewPager();
  if (!pager) return nullptr;
  pager->DisableMoreHints();
  pager->Show(true, false, text);
  return pager;
}

void InstallHints() {
  HudSeamHooks& seams = HudSeams::hooks();
  seams.requestHint = [](bool clicked) { RequestHint(clicked); };
  seams.showItemHint = [](std::string_view text) { ShowItemHint(text); };
  // Uses Existing so that a new hint does not build a controller; the mark is dropped when there
  // is none.
  Tools::SetNewHintHandler([] {
    if (GameController* controller = GameController::Existing()) controller->newHint = true;
  });
}

}  // namespace game::Hints
