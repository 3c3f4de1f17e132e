#pragma once
// Searches of a dialogue script by key. Keys compare exactly; dialogs and shouts take the last
// of several equal keys, option menus the first.
#include <string_view>

#include "game/localization/dialogue_records.h"

namespace game {

const Dialog* GetDialog(const Script& script, std::string_view key);
const Shout* GetShout(const Script& script, std::string_view key);
const OptionDialog* GetOptionDialog(const Script& script, std::string_view key);

}  // namespace game
