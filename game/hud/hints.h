#pragma once
// The hint pager as the game controller runs it: which step the player is on, how deep the
// hints go, and what the pager shows. Reached from the pager icon, the key "H" and the
// inventory's "Pager" slot (GameController::RequestHint goes through the HUD seam to here).
//
// Saved state: the mission's int "hint_depth" (default 1; back to 1 when a listed step is
// reached, see Tools::AddProgressPref), one mission flag per line key that has been shown as
// the newest line, and the global flag "PagerUsed".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Pager;

namespace Hints {

// "help_" + lower-case mission + "_" + step + "_" + n.
std::string LineKey(std::string_view mission, std::string_view step, int n);

// The first step of the current mission's list the player has not reached; none when every
// step is done or the mission has no list.
std::optional<std::string> GetPrefHelp();
// How many hint lines step `pref` of the current mission has: the largest n such that every
// line 1..n exists (0 when the first is missing).
int GetPrefsDepth(std::string_view pref);

// The request of the pager icon, the key "H" and the "Pager" slot.
void RequestHint(bool clicked);
// Opens the pager for the current step with lines 1..depth, the last one bold.
void ShowPager(int depth);
// The more-hints button: one line deeper, at once.
void ShowDeeperHint();
// A pager with the localized `key`, no more-hints button, closing on tap and running `action`.
Pager* ShowTutorialPager(std::string_view key, std::function<void()> action);
// An inventory item's own hint, as literal text, without the more-hints button.
Pager* ShowItemHint(std::string_view text);

// Installs the hint links: the HUD seams (request, item hint), the new-hint mark of the game
// controller and the step lists behind Tools::GetHelpValues. Call once at start-up.
void InstallHints();

}  // namespace Hints
}  // namespace game
