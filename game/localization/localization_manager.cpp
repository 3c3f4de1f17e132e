/*
 * Holds the single manager instance, decides which language it loads and fills its string table.
 * The language is the stored one if the game knows it, else the one derived from the system
 * locale. CreateWithText reads it, builds a manager and loads its texts, and only then does
 * Install put it in the slot. Settings, the cached system language and the slot are process-wide
 * statics without locking, and Configure resets them together.
 */
#include "game/localization/localization_manager.h"

#include <set>

#include "engine/core/log.h"
#include "game/localization/composite_format.h"
#include "game/localization/data_text.h"
#include "game/localization/english_fallback.h"
#include "game/localization/languages.h"

namespace game {
namespace {

// `defaultLang` is filled on first need and `reportedBadLanguages` remembers which bad stored
// values were already logged. Both depend on `settings`, so Configure clears them.
struct Globals {
  LocalizationSettings settings;
  std::optional<std::string> defaultLang;
  std::set<std::string, std::less<>> reportedBadLanguages;
};

Globals& globals() {
  static Globals g;
  return g;
}

}  // namespace

void LocalizationManager::Configure(LocalizationSettings settings) {
  Globals& g = globals();
  g.settings = std::move(settings);
  g.defaultLang.reset();
  g.reportedBadLanguages.clear();
  Slot().reset();
  // currentLang() is empty from here until the language is next read.
  CurrentLangSlot().clear();
}

const LocalizationSettings& LocalizationManager::settings() { return globals().settings; }

std::unique_ptr<LocalizationManager>& LocalizationManager::Slot() {
  static std::unique_ptr<LocalizationManager> instance;
  return instance;
}

std::string& LocalizationManager::CurrentLangSlot() {
  static std::string lang;
  return lang;
}

const std::string& LocalizationManager::currentLang() { return CurrentLangSlot(); }

bool LocalizationManager::HasInstance() { return Slot() != nullptr; }

void LocalizationManager::DropInstance() { Slot().reset(); }

std::string LocalizationManager::GetDefaultLang() {
  Globals& g = globals();
  if (!g.defaultLang) {
    auto locales = g.settings.systemLocales ? g.settings.systemLocales() : SystemLocales();
    g.defaultLang = LanguageForLocales(locales);
  }
  return *g.defaultLang;
}

std::optional<std::string> LocalizationManager::StoredLanguage() {
  const auto& source = globals().settings.storedLanguage;
  // An unset function means that no language was ever stored.
  return source ? source() : std::nullopt;
}

std::string LocalizationManager::ReadLanguage() {
  auto stored = StoredLanguage();
  if (!stored) return GetDefaultLang();
  if (IsKnownLanguageCode(*stored)) return *stored;
  // The stored value comes from the save and names a folder; only known codes are used.
  Globals& g = globals();
  std::string fallback = GetDefaultLang();
  // insert succeeds only the first time a value is seen. GetInstance runs this for every string
  // lookup, so without the set one bad value would flood the log.
  if (g.reportedBadLanguages.insert(*stored).second) {
    eng::log::Warning("Stored language \"", *stored, "\" is not one the game has; using \"", fallback, "\"");
  }
  return fallback;
}

// The manager is returned even if loading fails. Its isReady() is then false and lookups return
// "Not found: " plus the key.
std::unique_ptr<LocalizationManager> LocalizationManager::CreateWithText() {
  CurrentLangSlot() = ReadLanguage();
  std::unique_ptr<LocalizationManager> manager(new LocalizationManager(CurrentLangSlot()));
  manager->LoadLocalizedText(manager->language_);
  return manager;
}

LocalizationManager& LocalizationManager::Install(std::unique_ptr<LocalizationManager> manager) {
  // Destroys the previous instance, so references kept from an earlier GetInstance dangle after a
  // reload. Fetch the instance anew instead of storing it.
  Slot() = std::move(manager);
  return *Slot();
}

LocalizationManager& LocalizationManager::GetInstance() {
  if (!Slot()) return Install(CreateWithText());
  // Only currentLang follows a changed setting here. The instance keeps its own language() and
  // table until a reload, so the two can differ.
  CurrentLangSlot() = ReadLanguage();
  return *Slot();
}

LocalizationManager& LocalizationManager::ReloadLocalizedText() { return Install(CreateWithText()); }

namespace {

// The table of `lang`, or nullopt (logged) when its file is missing, empty or malformed.
std::optional<StringTable> ReadStringTable(std::string_view lang) {
  // `lang` becomes a folder name in the path; LoadLocalizedText lets only known codes reach this
  // point.
  const auto path = LocalizationManager::settings().dataRoot / std::string(lang) / "generic_values.json";
  auto text = ReadDataText(path);
  if (!text || text->empty()) {
    eng::log::Error("String table ", path.string(), (text ? " is empty" : " cannot be read"));
    return std::nullopt;
  }
  auto parsed = ParseStringTable(*text);
  if (!parsed.table) {
    eng::log::Error("String table ", path.string(), " is malformed (", parsed.error, ")");
    return std::nullopt;
  }
  // Bad items do not reject the file: the usable entries are returned and the rest are summarized
  // in the log.
  if (!parsed.problems.empty()) {
    eng::log::Error("String table ", path.string(), ": ", SummarizeProblems(parsed.problems));
  }
  return std::move(parsed.table);
}

}  // namespace

// For "fr", four outcomes are possible: both files load and French gets the missing English keys;
// only French loads and is used as it is; only English loads and takes over; neither loads and the
// present table and isReady_ stay unchanged. language_ remains "fr" in each case.
void LocalizationManager::LoadLocalizedText(std::string_view lang) {
  if (!IsKnownLanguageCode(lang)) {
    eng::log::Error("No string table for unknown language \"", lang, "\"");
    return;
  }
  std::optional<StringTable> table = ReadStringTable(lang);
  // English has nothing to borrow from, so its file is read just once.
  if (lang != kEnglish) {
    // A string the translation lacks shows in English rather than as its key.
    std::optional<StringTable> english = ReadStringTable(kEnglish);
    if (!table && english) {
      eng::log::Warning("The ", lang, " string table cannot be used; texts show in English");
      table = std::move(english);
    } else if (table && english) {
      if (auto borrowed = FillFromEnglish(*table, *english); !borrowed.empty()) {
        eng::log::Warning("String table ", lang, "/generic_values.json lacks ", borrowed.size(),
                          " keys of English, shown in English: ", JoinKeys(borrowed));
      }
    }
  }
  if (!table) {
    eng::log::Error("No string table for \"", lang, "\"; texts show their keys");
    return;
  }
  localizedText_ = std::move(*table);
  isReady_ = true;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
  // StringTable compares with std::less<>, so a string_view is looked up without building a
  // std::string.
  auto it = localizedText_.find(key);
  if (it == localizedText_.end()) return std::string(missingTextString) + ": " + std::string(key);
  return it->second;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key,
                                                   const std::vector<std::string>& parameters) const {
  auto it = localizedText_.find(key);
  // The marker is returned without formatting, so `parameters` do not appear in it.
  if (it == localizedText_.end()) return std::string(missingTextString) + ": " + std::string(key);
  return FormatOrWarn(it->second, parameters, key);
}

bool LocalizationManager::ContainsLocalizedValue(std::string_view key) const {
  return localizedText_.find(key) != localizedText_.end();
}

}  // namespace game
