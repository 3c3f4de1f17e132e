#pragma once
// Shared by the files of the state vocabulary; not for other modules.
#include <string_view>

#include "game/storage/value.h"

namespace game::Tools::internal {

// Saves the store now, or at the end of the outermost SaveScope.
void SaveAfterWrite();

// The hooks installed by higher subsystems.
void Shout(std::string_view shout);
void MarkNewHint();
StringList HelpValues(std::string_view mission);

}  // namespace game::Tools::internal
