/*
 * Turns locale names and user-typed codes into the game's own language codes. Both routes split
 * the name into lower-case subtags and decide by the first one, looking at the later ones only for
 * Chinese. System locales always end in a code, with English as the last resort, while a user's
 * code can be refused with nullopt.
 */
#include "game/localization/languages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/platform/system.h"

namespace game {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Splits "zh_Hans-CN.UTF-8@x" into its lower-case subtags: {"zh", "hans", "cn"}.
std::vector<std::string> Subtags(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> tags;
  size_t start = 0;
  // `<=` lets the loop see a name ending in a separator. The `end > start` test drops empty
  // pieces, so "de__DE" gives {"de", "de"}.
  while (start <= locale.size()) {
    size_t end = locale.find_first_of("_-", start);
    if (end == std::string_view::npos) end = locale.size();
    if (end > start) tags.push_back(Lower(locale.substr(start, end - start)));
    start = end + 1;
  }
  return tags;
}

// Expects tags[0] to be the language, so both loops start at 1. "zh-Hant-CN" is Traditional,
// because the script is checked before the region.
bool IsSimplifiedChinese(const std::vector<std::string>& tags) {
  // Script subtags win; without one, the region tells (Taiwan, Hong Kong and Macau write
  // Traditional); a bare "zh" is taken as Simplified, the common case.
  for (size_t i = 1; i < tags.size(); ++i) {
    if (tags[i] == "hans") return true;
    if (tags[i] == "hant") return false;
  }
  for (size_t i = 1; i < tags.size(); ++i) {
    if (tags[i] == "tw" || tags[i] == "hk" || tags[i] == "mo") return false;
  }
  return true;
}

}  // namespace

bool IsKnownLanguageCode(std::string_view code) {
  return code == "ar" || code == "vi" ||
         std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

std::string LanguageForLocale(std::string_view locale) {
  auto tags = Subtags(locale);
  if (tags.empty()) return std::string(kEnglish);
  const std::string& lang = tags[0];
  struct Mapping {
    std::string_view iso, code;
  };
  static constexpr Mapping kMappings[] = {{"fr", "fr"}, {"de", "de"}, {"it", "it"}, {"ru", "ru"}, {"es", "es"},
                                          {"ko", "kr"}, {"pt", "pt"}, {"ja", "jp"}};
  for (const auto& m : kMappings) {
    if (lang == m.iso) return std::string(m.code);
  }
  // "zh-TW" fails this test and falls through to English.
  if (lang == "zh" && IsSimplifiedChinese(tags)) return "zh";
  return std::string(kEnglish);
}

std::optional<std::string> LanguageForUserCode(std::string_view code) {
  // Checked before Subtags, which would silently cut at "." or "@": "de_DE.UTF-8" is refused here,
  // though LanguageForLocale accepts it.
  const bool plain = !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  });
  if (!plain) return std::nullopt;
  auto tags = Subtags(code);
  // A code made of separators alone, such as "-", passes the character test but leaves no subtags.
  if (tags.empty()) return std::nullopt;
  const std::string& lang = tags[0];
  if (lang == "zh") return IsSimplifiedChinese(tags) ? std::optional<std::string>("zh") : std::nullopt;
  // The game's own codes "kr" and "jp" match here; the ISO tags "ko" and "ja" are translated
  // below.
  if (std::find(kLanguageCodes.begin(), kLanguageCodes.end(), lang) != kLanguageCodes.end()) return lang;
  if (lang == "ko") return "kr";
  if (lang == "ja") return "jp";
  return std::nullopt;
}

std::string LanguageCodeList() {
  std::string out;
  for (auto code : kLanguageCodes) {
    if (!out.empty()) out += ", ";
    out += code;
  }
  return out;
}

std::string LanguageForLocales(const std::vector<std::string>& locales) {
  for (const auto& locale : locales) {
    // Only empty names are skipped. {"sv", "de"} gives English, not German, because "sv" decides.
    if (!locale.empty()) return LanguageForLocale(locale);
  }
  return std::string(kEnglish);
}

std::vector<std::string> SystemLocales() {
  std::vector<std::string> out = eng::platform::PreferredLocales();
  if (!out.empty()) return out;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // A variable set to an empty string counts as unset, so the next one is tried.
    if (value && *value) {
      out.emplace_back(value);
      break;
    }
  }
  return out;
}

}  // namespace game
