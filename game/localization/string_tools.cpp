/*
 * Short static access to localized strings and to the stored language. String lookups go through
 * GetInstance, so the first one may load the table from disk. The language checks read only the
 * stored setting and create no instance.
 */
#include "game/localization/string_tools.h"

#include "game/localization/languages.h"
#include "game/localization/localization_manager.h"

namespace game {

std::string StringTools::GetString(std::string_view key) {
  return LocalizationManager::GetInstance().GetLocalizedValue(key);
}

std::string StringTools::GetString(std::string_view key, const std::vector<std::string>& parameters) {
  return LocalizationManager::GetInstance().GetLocalizedValue(key, parameters);
}

std::string StringTools::GetNaturalString(std::string_view key) { return GetString(key); }

bool StringTools::ContainsString(std::string_view key) {
  return LocalizationManager::GetInstance().ContainsLocalizedValue(key);
}

// The value is neither validated nor replaced by the system language. With nothing stored on a
// Korean system, texts load as "kr" while this returns "en" and IsKoreanLanguage() is false.
std::string StringTools::StoredLanguageOrEnglish() {
  return LocalizationManager::StoredLanguage().value_or(std::string(kEnglish));
}

bool StringTools::IsRussianLanguage() { return StoredLanguageOrEnglish() == "ru"; }
bool StringTools::IsKoreanLanguage() { return StoredLanguageOrEnglish() == "kr"; }
bool StringTools::IsChineseLanguage() { return StoredLanguageOrEnglish() == "zh"; }
bool StringTools::IsJapaneseLanguage() { return StoredLanguageOrEnglish() == "jp"; }
bool StringTools::IsArabicLanguage() { return StoredLanguageOrEnglish() == "ar"; }
bool StringTools::IsVietnameseLanguage() { return StoredLanguageOrEnglish() == "vi"; }

}  // namespace game
