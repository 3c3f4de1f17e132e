#pragma once
// How long a dialogue line or a shout stays on screen.
#include <optional>

#include "game/localization/dialogue_records.h"

namespace game {

// Nothing shows shorter than this, unless the data forces a time.
inline constexpr float kMinTextSeconds = 1.5f;

// Seconds for `line`: the playing voice clip's length (at least 1.5); else, with "@forceTime",
// the whole number of "@time"; else 0 for a line without text; else its reading words divided
// by 3 (at least 1.5). A voice always wins over "@forceTime". A forced "@time" that is not a
// whole number is logged and the words count instead.
float GetTextTime(std::optional<double> voiceSeconds, const Line& line);

// The pieces of `text` split at every space: two spaces in a row make an empty piece.
int CountSpacePieces(const std::string& text);

// The words a reader meets in `text`: its space pieces, plus a word for every three Chinese
// characters or kana, which are written without spaces (a Japanese or Chinese line would
// otherwise count as one word, whatever its length, and vanish before it is read).
float CountReadingWords(const std::string& text);

}  // namespace game
