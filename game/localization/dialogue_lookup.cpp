/*
 * Finds script entries by key with a linear search. The returned pointers point into the script's
 * own vectors, so they hold only while the script lives and those vectors are unchanged.
 */
#include "game/localization/dialogue_lookup.h"

#include <algorithm>

namespace game {
namespace {

template <class Entry>
const Entry* Last(const std::vector<Entry>& entries, std::string_view key) {
  // Searching from the back makes a later entry override an earlier one with the same key.
  auto it = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.key == key; });
  return it == entries.rend() ? nullptr : &*it;
}

}  // namespace

const Dialog* GetDialog(const Script& script, std::string_view key) { return Last(script.dialogs, key); }

const Shout* GetShout(const Script& script, std::string_view key) { return Last(script.shouts, key); }

const OptionDialog* GetOptionDialog(const Script& script, std::string_view key) {
  auto it = std::find_if(script.optionDialogs.begin(), script.optionDialogs.end(),
                         [&](const OptionDialog& e) { return e.key == key; });
  return it == script.optionDialogs.end() ? nullptr : &*it;
}

}  // namespace game
