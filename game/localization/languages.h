#pragma once
// The game's language codes and the default language derived from the system's locale.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The ten languages, in the order the settings screen offers them.
inline constexpr std::array<std::string_view, 10> kLanguageCodes = {"en", "es", "it", "de", "fr",
                                                                    "ru", "pt", "kr", "jp", "zh"};
inline constexpr std::string_view kEnglish = "en";

// One of the ten codes, or "ar" / "vi", which the text components recognise.
bool IsKnownLanguageCode(std::string_view code);

// The game's code for one system locale such as "de_DE.UTF-8", "pt-BR" or "zh-Hans-CN":
// French, German, Italian, Russian, Spanish, Korean, Portuguese, Japanese and Simplified Chinese
// map to their codes; anything else, Traditional Chinese included, is English.
std::string LanguageForLocale(std::string_view locale);

// The game's code for a language a user names, as --lang takes it: one of the ten codes, or an
// ISO tag such as "ja", "ko", "pt-BR", "zh-Hans", "de_DE" (any letter case). nullopt for anything
// else, Traditional Chinese included: the game has no such texts.
std::optional<std::string> LanguageForUserCode(std::string_view code);

// "en, es, it, de, fr, ru, pt, kr, jp, zh" for messages.
std::string LanguageCodeList();

// The default language for the system's preferred locales, most preferred first: the first
// locale decides, as the system language is the user's first choice.
std::string LanguageForLocales(const std::vector<std::string>& locales);

// The system's preferred locales: the platform's list, else LC_ALL, LC_MESSAGES or LANG (first set).
std::vector<std::string> SystemLocales();

}  // namespace game
