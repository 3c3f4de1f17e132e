#pragma once
// Composite formatting of localized texts: "{0}", "{1}", ... stand for the parameters in order,
// and "{{" / "}}" are literal braces.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The pattern with each placeholder replaced. nullopt, with `error` describing the first fault,
// when a placeholder has no parameter, a brace is unbalanced, or a placeholder is not a number.
std::optional<std::string> FormatComposite(std::string_view pattern, const std::vector<std::string>& parameters,
                                           std::string* error = nullptr);

// FormatComposite, or the pattern as written plus a warning naming `key` when it does not fit.
std::string FormatOrWarn(std::string_view pattern, const std::vector<std::string>& parameters, std::string_view key);

// The placeholder numbers a pattern uses; nullopt, with `error`, when its braces are malformed.
std::optional<std::set<int>> ScanPlaceholders(std::string_view pattern, std::string* error = nullptr);

}  // namespace game
