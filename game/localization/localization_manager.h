#pragma once
// The process-wide owner of the current language's string table and of the dialogue script of
// the mission being played. The instance is replaced, never changed, when the language or the
// mission changes: GetInstance makes the first, Reload and ReloadLocalizedText later ones.
//
// The string half is in localization_manager.cpp, the script half (Reload, the script and its
// lookups) in dialogue_loading.cpp; the presenter in game/dialogue plays what the lookups return.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/dialogue_records.h"
#include "game/localization/string_table.h"

namespace game {

struct LocalizationSettings {
  // The folder holding <lang>/generic_values.json and <lang>/<mission>_dialogs.json.
  std::filesystem::path dataRoot = "data";
  // The stored "CurrentLanguage"; nullopt when none has been stored. Unset: never stored.
  std::function<std::optional<std::string>()> storedLanguage;
  // The system's preferred locales, most preferred first. Unset: SystemLocales().
  std::function<std::vector<std::string>()> systemLocales;
};

class LocalizationManager {
 public:
  static constexpr std::string_view missingTextString = "Not found";

  // Sets where data and languages come from; drops the instance and the cached system language.
  static void Configure(LocalizationSettings settings);
  static const LocalizationSettings& settings();

  // Reads the language into currentLang; creates the instance with its string table when there
  // is none. An existing instance keeps its language.
  static LocalizationManager& GetInstance();
  // A new instance with the string table and the dialogue script of `mission`.
  static LocalizationManager& Reload(std::string_view mission);
  // A new instance with the string table only: no dialogue script.
  static LocalizationManager& ReloadLocalizedText();
  // A new instance in the language now stored, with the script of the mission the current one
  // holds (none when it holds none): a language change in the middle of a room.
  static LocalizationManager& ReloadLanguage();
  static bool HasInstance();
  // Forgets the instance; the next GetInstance loads afresh.
  static void DropInstance();

  // The language for the system locale (see LanguageForLocales), read once per process.
  static std::string GetDefaultLang();
  // The stored language when it is one the game knows, else GetDefaultLang().
  static std::string ReadLanguage();
  // The language read at the last GetInstance, Reload or ReloadLocalizedText.
  static const std::string& currentLang();
  // The stored "CurrentLanguage" as it is, nullopt when none is stored.
  static std::optional<std::string> StoredLanguage();

  // The text for `key`, or "Not found: " + key.
  std::string GetLocalizedValue(std::string_view key) const;
  // The same with "{0}", "{1}", ... replaced by `parameters`; a text that does not fit them is
  // shown as written and logged.
  std::string GetLocalizedValue(std::string_view key, const std::vector<std::string>& parameters) const;
  bool ContainsLocalizedValue(std::string_view key) const;

  // Replaces the table with the file of `lang` when it parses; otherwise logs and keeps it.
  void LoadLocalizedText(std::string_view lang);
  // Makes the script of `mission` in `lang` current, with the English voices.
  void LoadLocalizedJsonDialogs(std::string_view lang, std::string_view mission);

  // Dialogue lookups. A clone of the last dialog with this key; the last
  // shout itself (kept alive by the pointer); a clone of the first option menu. None without
  // a script or a match.
  std::optional<Dialog> GetDialog(std::string_view key) const;
  std::shared_ptr<const Shout> GetShout(std::string_view key) const;
  std::optional<OptionDialog> GetOptionDialog(std::string_view key) const;

  bool isReady() const { return isReady_; }
  const StringTable& localizedText() const { return localizedText_; }
  const Script* script() const { return script_.get(); }
  const std::string& language() const { return language_; }
  // The mission whose script was asked for at the last load; "" for a string table alone.
  const std::string& mission() const { return mission_; }

 private:
  explicit LocalizationManager(std::string language) : language_(std::move(language)) {}
  static std::unique_ptr<LocalizationManager>& Slot();
  static std::string& CurrentLangSlot();
  // A new instance in the language just read, with its string table; not yet installed.
  static std::unique_ptr<LocalizationManager> CreateWithText();
  static LocalizationManager& Install(std::unique_ptr<LocalizationManager> manager);

  std::string language_;
  std::string mission_;
  StringTable localizedText_;
  std::shared_ptr<const Script> script_;
  bool isReady_ = false;
};

}  // namespace game
