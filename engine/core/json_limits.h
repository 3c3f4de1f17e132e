#pragma once
// Bounds on JSON the game reads from outside. Parsing itself does not recurse, but copying and
// walking a parsed tree does, once per level: a file of 150,000 nested arrays would overflow the
// stack long after it parsed. Every reader checks the nesting before it parses.
#include <cstddef>
#include <string_view>

namespace eng {

// Far deeper than any scene, skeleton, dialogue, string table or save needs.
inline constexpr int kMaxJsonNesting = 200;

// The deepest nesting of arrays and objects in `text`, brackets inside strings ignored. Stops
// counting once past `limit` (the answer is then limit + 1), so it is cheap on hostile input.
int JsonNesting(std::string_view text, int limit = kMaxJsonNesting);

inline bool JsonNestingWithinLimit(std::string_view text) { return JsonNesting(text) <= kMaxJsonNesting; }

}  // namespace eng
