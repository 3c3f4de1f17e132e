#pragma once
// A translation that lacks a key borrows the English entry, so a line not yet translated shows
// in English instead of as a key, and a conversation it belongs to can still be played through.
#include <string>
#include <vector>

#include "game/localization/dialogue_records.h"
#include "game/localization/string_table.h"

namespace game {

// Adds every English string `table` lacks. Returns the keys added, in key order.
std::vector<std::string> FillFromEnglish(StringTable& table, const StringTable& english);

// Appends every English shout, dialog and option menu whose key `script` lacks (the English
// record's last entry for dialogs and shouts, its first for menus, as the lookups pick them).
// Returns them as "shout KEY", "dialog KEY", "menu KEY".
std::vector<std::string> FillFromEnglish(Script& script, const Script& english);

// "a, b, c": every key, so one log line says all that is missing from a file.
std::string JoinKeys(const std::vector<std::string>& keys);

}  // namespace game
