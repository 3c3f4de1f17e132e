#pragma once
// The game's text helpers of `Tools`: localized strings and the language checks. Each goes
// through LocalizationManager::GetInstance().
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class StringTools {
 public:
  static std::string GetString(std::string_view key);
  static std::string GetString(std::string_view key, const std::vector<std::string>& parameters);
  // GetString(key, {text form of each argument}): numbers, texts.
  template <class First, class... Rest>
    requires(!std::same_as<std::decay_t<First>, std::vector<std::string>>)
  static std::string GetString(std::string_view key, const First& first, const Rest&... rest) {
    return GetString(key, std::vector<std::string>{ToText(first), ToText(rest)...});
  }
  static std::string GetNaturalString(std::string_view key);
  static bool ContainsString(std::string_view key);

  // The stored "CurrentLanguage" (default "en", not the system language) is ...
  static bool IsRussianLanguage();     // "ru"
  static bool IsKoreanLanguage();      // "kr"
  static bool IsChineseLanguage();     // "zh"
  static bool IsJapaneseLanguage();    // "jp"
  static bool IsArabicLanguage();      // "ar"
  static bool IsVietnameseLanguage();  // "vi"
  static std::string StoredLanguageOrEnglish();

  static std::string ToText(std::string_view s) { return std::string(s); }
  static std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
  static std::string ToText(const std::string& s) { return s; }
  template <class N>
    requires std::is_arithmetic_v<N> && (!std::same_as<N, bool>) && (!std::same_as<N, char>)
  static std::string ToText(N n) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
  }
};

}  // namespace game
