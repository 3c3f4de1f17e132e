/*
 * Fills numbered placeholders in a text and lists the numbers a text uses. Both jobs run through
 * Walk, which splits the pattern into literal pieces and placeholder numbers and hands them to
 * callbacks, so they accept exactly the same syntax. FormatComposite appends the pieces to a
 * string, ScanPlaceholders collects the numbers, and FormatOrWarn falls back to the raw pattern
 * when formatting fails.
 */
#include "game/localization/composite_format.h"

#include <charconv>

#include "engine/core/log.h"

namespace game {
namespace {

// Walks the pattern once. `onText` gets literal pieces, `onPlaceholder` each index; a false
// return from `onPlaceholder` stops with that error.
template <class OnText, class OnPlaceholder>
bool Walk(std::string_view pattern, std::string* error, OnText onText, OnPlaceholder onPlaceholder) {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        onText(std::string_view("}"));
        i += 2;
        continue;
      }
      return fail("unbalanced '}' at offset " + std::to_string(i));
    }
    if (c != '{') {
      // The character at i is not a brace, so next is greater than i and the loop moves forward.
      size_t next = pattern.find_first_of("{}", i);
      if (next == std::string_view::npos) next = pattern.size();
      onText(pattern.substr(i, next - i));
      i = next;
      continue;
    }
    // Tested before placeholders, so "{{0}}" yields "{", "0" and "}", that is the literal text
    // "{0}".
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      onText(std::string_view("{"));
      i += 2;
      continue;
    }
    // For "{12}" at offset 0, close is 3, inside is "12", and the walk goes on at offset 4.
    size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) return fail("unbalanced '{' at offset " + std::to_string(i));
    std::string_view inside = pattern.substr(i + 1, close - i - 1);
    int index = -1;
    auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
    // The whole of the inside must be one number: "{0:x}" fails because parsing stops at the
    // colon, "{-1}" because it is negative, and "{}" because it is empty.
    if (inside.empty() || ec != std::errc() || end != inside.data() + inside.size() || index < 0) {
      return fail("placeholder {" + std::string(inside) + "} is not a parameter number");
    }
    // Here the callback has already written the error, so Walk adds none of its own.
    if (!onPlaceholder(index)) return false;
    i = close + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> FormatComposite(std::string_view pattern, const std::vector<std::string>& parameters,
                                           std::string* error) {
  std::string out;
  out.reserve(pattern.size());
  bool ok = Walk(
      pattern, error, [&](std::string_view text) { out += text; },
      [&](int index) {
        // Numbers start at 0, so with two parameters {1} is the last that fits and {2} is refused.
        if (static_cast<size_t>(index) >= parameters.size()) {
          if (error) {
            *error = "placeholder {" + std::to_string(index) + "} has no parameter (" +
                     std::to_string(parameters.size()) + " given)";
          }
          return false;
        }
        // The parameter goes in as it is; braces inside it are not read as placeholders.
        out += parameters[static_cast<size_t>(index)];
        return true;
      });
  if (!ok) return std::nullopt;
  return out;
}

std::string FormatOrWarn(std::string_view pattern, const std::vector<std::string>& parameters, std::string_view key) {
  std::string error;
  if (auto text = FormatComposite(pattern, parameters, &error)) return std::move(*text);
  eng::log::Warning("Text \"", key, "\" does not fit its parameters: ", error, "; shown as written");
  return std::string(pattern);
}

std::optional<std::set<int>> ScanPlaceholders(std::string_view pattern, std::string* error) {
  std::set<int> used;
  bool ok = Walk(
      pattern, error, [](std::string_view) {},
      [&](int index) {
        // A set, so "{1} {0} {1}" gives 0 and 1 once each.
        used.insert(index);
        return true;
      });
  if (!ok) return std::nullopt;
  return used;
}

}  // namespace game
