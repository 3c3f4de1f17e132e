#pragma once
// The colours of the dialogue box: shouts, the player's and the interviewer's lines, other
// speakers' lines, and the choices of a menu.
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "game/localization/dialogue_records.h"

namespace game {

inline constexpr eng::Color kShoutColor{242.f / 255.f, 180.f / 255.f, 9.f / 255.f, 1.f};
inline constexpr eng::Color kPlayerLineColor = eng::Color::White();     // "You" and "Scientist"
inline constexpr eng::Color kOpponentLineColor{0.f, 1.f, 1.f, 1.f};     // dialog without "@color"
inline constexpr eng::Color kChoiceColor = eng::Color::White();
inline constexpr float kChoiceHoverSeconds = 0.3f;

// "RRGGBB", "#RRGGBB" or "0xRRGGBB", opaque. nullopt for anything else.
std::optional<eng::Color> ParseDialogColor(std::string_view text);

// The colour of a spoken line of `dialog` (nullptr: no dialog is current): white for the player
// and the Scientist, the speaker's own colour where speakers.json has one, else the line's or
// the dialog's "@color". An unreadable colour is logged and the line shows in the opponents' cyan.
eng::Color LineColor(const Line& line, const Dialog* dialog);

}  // namespace game
