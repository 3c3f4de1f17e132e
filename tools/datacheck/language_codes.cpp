/*
 * Checks that language codes agree wherever they arise: the code stored for each settings index,
 * the code derived from a system locale, and the names used in the data folder. The first two come
 * in as functions, so the check runs against whatever pair it is given, and
 * GameLanguageCodeSources supplies the game's own. Everything is measured against
 * game::kLanguageCodes, whose order counts for the settings list.
 */
#include "tools/datacheck/language_codes.h"

#include <algorithm>
#include <regex>

#include "game/flow/configuration_modal.h"
#include "game/localization/languages.h"
#include "tools/datacheck/json_file.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

bool IsOneOfTheTen(std::string_view code) {
  return std::find(game::kLanguageCodes.begin(), game::kLanguageCodes.end(), code) != game::kLanguageCodes.end();
}

// System locales as systems spell them: every language the game has and a spread of others,
// bare, with a region, with an encoding, plus the odd ones.
std::vector<std::string> SampleLocales() {
  static const char* kLanguages[] = {"en", "es", "it", "de", "fr", "ru", "pt", "ko", "ja", "zh", "ar", "vi", "nl",
                                     "pl", "tr", "sv", "fi", "da", "nb", "cs", "el", "he", "hi", "th", "id", "uk",
                                     "hu", "ro", "ca", "eu", "gl", "kr", "jp", "fa", "ms", "bg", "hr", "sk", "sr"};
  std::vector<std::string> out = {"", "C", "POSIX", "C.UTF-8", "zh_TW", "zh-Hant", "zh-Hans-HK", "zh_HK.Big5",
                                  "pt_BR", "pt-PT", "es-419", "sr-Latn-RS", "de_DE.UTF-8@euro", "_", "-"};
  // Each language is tried in three spellings, for example "fr", "fr_XX" and "fr-XX.UTF-8"; the
  // made-up region shows that an unknown one still ends in a usable code.
  for (const char* l : kLanguages) {
    out.emplace_back(l);
    out.push_back(std::string(l) + "_XX");
    out.push_back(std::string(l) + "-XX.UTF-8");
  }
  return out;
}

void CheckFont(const fs::path& root, const fs::path& path, Findings& out) {
  const std::string file = fs::relative(path, root).generic_string();
  JsonFile f = ReadJsonFile(path);
  if (!f.json || !f.json->is_object()) return;  // the font loader reports broken descriptions
  auto faces = f.json->find("languageIndex");
  // A font without per-language faces has nothing to check.
  if (faces == f.json->end() || !faces->is_object()) return;
  for (const auto& [code, index] : faces->items()) {
    // Only the code is checked here, not the face number it maps to.
    if (!IsOneOfTheTen(code)) out.Error(file, code, "languageIndex names \"" + code + "\", not one of the ten language codes");
  }
}

}  // namespace

LanguageCodeSources GameLanguageCodeSources() {
  return {[](int i) { return game::ConfigurationModal::CodeOfIndex(i); },
          [](std::string_view locale) { return game::LanguageForLocale(locale); }};
}

void CheckLanguageCodes(const std::filesystem::path& root, const LanguageCodeSources& sources, Findings& out) {
  const std::string settings = "(settings language list)";
  for (int i = 0; i < static_cast<int>(game::kLanguageCodes.size()); ++i) {
    const std::string code = sources.storedCode(i);
    const std::string key = "index " + std::to_string(i);
    // Two separate failures: a code outside the list, and a listed code at the wrong index. Two
    // swapped codes would pass the first test, so the position is compared too.
    if (!IsOneOfTheTen(code)) {
      out.Error(settings, key, "stores \"" + code + "\", not one of the ten language codes");
    } else if (code != game::kLanguageCodes[static_cast<size_t>(i)]) {
      out.Error(settings, key, "stores \"" + code + "\" where the list has \"" +
                                   std::string(game::kLanguageCodes[static_cast<size_t>(i)]) + "\"");
    }
  }
  for (const auto& locale : SampleLocales()) {
    const std::string code = sources.systemCode(locale);
    // Tests only that the result is one of the ten, not that it is the best match for the locale.
    if (!IsOneOfTheTen(code)) {
      out.Error("(system locale)", locale, "gives \"" + code + "\", not one of the ten language codes");
    }
  }
  // A folder named like a language that is not one of the ten is never loaded: a misnamed
  // translation ("ja" for "jp", "pt-BR" for "pt").
  static const std::regex kLanguageLike("[a-z]{2,3}([-_][A-Za-z0-9]{2,8})*");
  // The root must exist, since the iterator throws otherwise; CheckData tests that before calling.
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    // The whole name must match: "pt-BR" does, while "Fonts" fails on its capital and "audio" on
    // being longer than three letters without a separator.
    if (entry.is_directory() && std::regex_match(name, kLanguageLike) && !IsOneOfTheTen(name)) {
      out.Error(name, "", "a language folder the game never loads: the codes are " + game::LanguageCodeList());
    }
  }
  if (fs::is_directory(root / "Fonts")) {
    // Looks at the folder's own files only, not at subfolders.
    for (const auto& entry : fs::directory_iterator(root / "Fonts")) {
      if (entry.is_regular_file() && entry.path().extension() == ".json") CheckFont(root, entry.path(), out);
    }
  }
}

}  // namespace datacheck
