#pragma once
// Parses one dialogue script file into records. Attribute names begin with "@"; every attribute
// is text except "@voice", an array of texts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/dialogue_records.h"

namespace game {

struct DialogueParse {
  // The script, or nullopt when the text is not a dialogue script at all (see `error`).
  std::optional<Script> script;
  // Why there is no script: "line L, column C: ..." for malformed JSON, or the missing part.
  std::string error;
  // Parts that were left out or left empty: an entry without lines, an attribute that is not
  // text, an entry that is not an object. The rest of the script is complete.
  std::vector<std::string> problems;
};

// Text as decoded by DecodeDataText.
DialogueParse ParseAllDialogs(std::string_view text);

}  // namespace game
