/*
 * Turns colour text into opaque colours and picks the colour of a spoken line. The choice runs
 * from fixed to general: the player's side first, then the speaker's own colour, then the colours
 * written in the dialog data, with cyan as the fallback.
 */
#include "game/dialogue/dialog_colors.h"

#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "game/dialogue/speakers.h"

namespace game {

std::optional<eng::Color> ParseDialogColor(std::string_view text) {
  if (text.starts_with('#')) {
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  }
  // At most one prefix has been removed, so "#00FF7F" leaves six digits and passes, while the
  // short form "#FFF" leaves three and is refused.
  if (text.size() != 6) return std::nullopt;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  eng::Color c;
  if (!eng::ParseHexColor(text, c)) return std::nullopt;
  c.a = 1;
  return c;
}

eng::Color LineColor(const Line& line, const Dialog* dialog) {
  const std::string actor = line.actor.value_or("");
  if (actor == "You" || actor == "Scientist") return kPlayerLineColor;
  // A speaker keeps one colour in every scene, whatever a dialog of theirs says.
  if (std::optional<eng::Color> own = Speakers::ColorOf(actor)) return *own;
  if (!dialog || !dialog->color) return kOpponentLineColor;
  // Reached only when the dialog has a colour; the line's own colour then wins over it.
  const std::string& text = line.color ? *line.color : *dialog->color;
  if (auto c = ParseDialogColor(text)) return *c;
  eng::log::Warning("Dialog \"", dialog->key.value_or(""), "\": colour \"", text,
                    "\" is not six hexadecimal digits; the line shows in cyan");
  return kOpponentLineColor;
}

}  // namespace game
