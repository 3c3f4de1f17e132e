#pragma once
// Voice-over ids live only in the English scripts; every other language borrows them line by
// line from the English shout or dialog with the same key.
#include <string>
#include <vector>

#include "game/localization/dialogue_records.h"

namespace game {

// Copies the voices of `english` into `script`. Returns the entries that could not be matched
// (a key missing from English, or more lines than English has); their unmatched lines keep
// the voices they were parsed with.
std::vector<std::string> CopyVoices(Script& script, const Script& english);

}  // namespace game
