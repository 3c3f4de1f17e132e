#include "tools/datacheck/datacheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "game/localization/dialogue_parser.h"
#include "game/localization/composite_format.h"
#include "game/localization/languages.h"
#include "game/localization/string_table.h"
#include "tools/datacheck/json_file.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStringTable = "generic_values.json";
constexpr std::string_view kScriptSuffix = "_dialogs.json";

class Checker {
 public:
  explicit Checker(fs::path root) : root_(std::move(root)) {}

  std::vector<Finding> Run() {
    if (!fs::is_directory(root_)) {
      Error("", "", "the data folder does not exist");
      return std::move(findings_);
    }
    for (auto lang : game::kLanguageCodes) LoadLanguage(std::string(lang));
    const Language& english = languages_[std::string(game::kEnglish)];
    for (auto& [code, language] : languages_) {
      if (code == game::kEnglish || !language.present) continue;
      CompareTables(code, language, english);
      CompareScripts(code, language, english);
    }
    std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
      return a.file < b.file;
    });
    return std::move(findings_);
  }

 private:
  struct Language {
    bool present = false;
    std::optional<game::StringTable> table;
    std::map<std::string, game::Script> scripts;  // by file name
  };

  void Error(std::string file, std::string key, std::string message) {
    findings_.push_back({Severity::Error, std::move(file), std::move(key), std::move(message)});
  }
  void Warning(std::string file, std::string key, std::string message) {
    findings_.push_back({Severity::Warning, std::move(file), std::move(key), std::move(message)});
  }

  // The text of a file that is well-formed JSON with a byte-order mark, or nullopt (reported).
  std::optional<std::string> ReadChecked(const std::string& file) {
    JsonFile f = ReadJsonFile(root_ / file);
    if (!f.readable) {
      Error(file, "", "cannot be read");
      return std::nullopt;
    }
    if (!f.hasBom) Error(file, "", "does not begin with the UTF-8 byte-order mark");
    if (!f.json) {
      Error(file, "", "is not valid JSON: " + f.parseError);
      return std::nullopt;
    }
    for (const auto& member : f.duplicateMembers) Error(file, member, "the same member appears twice in one object");
    return std::move(f.text);
  }

  void LoadLanguage(const std::string& lang) {
    Language& language = languages_[lang];
    const fs::path dir = root_ / lang;
    if (!fs::is_directory(dir)) {
      Error(lang, "", "the language folder is missing");
      return;
    }
    language.present = true;
    LoadTable(lang, language);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.ends_with(kScriptSuffix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) LoadScript(lang, name, language);
  }

  void LoadTable(const std::string& lang, Language& language) {
    const std::string file = lang + "/" + std::string(kStringTable);
    if (!fs::exists(root_ / file)) {
      Error(file, "", "the string table is missing");
      return;
    }
    auto text = ReadChecked(file);
    if (!text) return;
    auto parsed = game::ParseStringTable(*text);
    if (!parsed.table) {
      Error(file, "", "is not a string table: " + parsed.error);
      return;
    }
    for (const auto& problem : parsed.problems) Error(file, "", problem);
    for (const auto& [key, value] : *parsed.table) CheckPattern(file, key, value);
    language.table = std::move(parsed.table);
  }

  void LoadScript(const std::string& lang, const std::string& name, Language& language) {
    const std::string file = lang + "/" + name;
    auto text = ReadChecked(file);
    if (!text) return;
    auto parsed = game::ParseAllDialogs(*text);
    if (!parsed.script) {
      Error(file, "", "is not a dialogue script: " + parsed.error);
      return;
    }
    for (const auto& problem : parsed.problems) Error(file, "", problem);
    const game::Script& script = *parsed.script;
    CheckKeys(file, "shout", script.shouts);
    CheckKeys(file, "dialog", script.dialogs);
    CheckKeys(file, "option menu", script.optionDialogs);
    for (const auto& shout : script.shouts) {
      for (const auto& line : shout.lines) {
        if (line->value) CheckPattern(file, shout.key.value_or(""), *line->value);
      }
      CheckLines(file, shout.key.value_or(""), shout.lines);
    }
    for (const auto& dialog : script.dialogs) {
      if (dialog.color) CheckColor(file, dialog.key.value_or(""), *dialog.color);
      CheckLines(file, dialog.key.value_or(""), dialog.lines);
    }
    language.scripts.emplace(name, std::move(*parsed.script));
  }

  template <class Entry>
  void CheckKeys(const std::string& file, const char* kind, const std::vector<Entry>& entries) {
    std::set<std::string> seen;
    for (const auto& e : entries) {
      if (!e.key) {
        Error(file, "", std::string("a ") + kind + " has no @key");
      } else if (!seen.insert(*e.key).second) {
        Error(file, *e.key, std::string("duplicate ") + kind + " key");
      }
    }
  }

  void CheckLines(const std::string& file, const std::string& key, const std::vector<game::LinePtr>& lines) {
    for (const auto& line : lines) {
      if (line->time && !IsWholeNumber(*line->time)) Error(file, key, "@time \"" + *line->time + "\" is not a whole number");
      if (line->color) CheckColor(file, key, *line->color);
    }
  }

  static bool IsWholeNumber(const std::string& s) {
    return !s.empty() && s.size() < 6 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
  }

  void CheckColor(const std::string& file, const std::string& key, std::string_view color) {
    std::string_view hex = color;
    if (hex.starts_with("#")) {
      hex.remove_prefix(1);
    } else if (hex.starts_with("0x")) {
      hex.remove_prefix(2);
    }
    if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); })) {
      Error(file, key, "colour \"" + std::string(color) + "\" is not six hexadecimal digits");
    }
  }

  void CheckPattern(const std::string& file, const std::string& key, const std::string& text) {
    std::string error;
    if (!game::ScanPlaceholders(text, &error)) Error(file, key, "malformed placeholder: " + error);
  }

  void ComparePlaceholders(const std::string& file, const std::string& key, const std::string& text,
                           const std::string& englishText) {
    auto mine = game::ScanPlaceholders(text);
    auto theirs = game::ScanPlaceholders(englishText);
    if (!mine || !theirs || *mine == *theirs) return;  // malformed ones are reported already
    auto list = [](const std::set<int>& s) {
      std::string out;
      for (int i : s) out += "{" + std::to_string(i) + "}";
      return out.empty() ? std::string("none") : out;
    };
    Error(file, key, "placeholders " + list(*mine) + " differ from English " + list(*theirs));
  }

  void CompareTables(const std::string& lang, const Language& language, const Language& english) {
    if (!language.table || !english.table) return;
    const std::string file = lang + "/" + std::string(kStringTable);
    size_t untranslated = 0;
    for (const auto& [key, value] : *english.table) {
      auto it = language.table->find(key);
      if (it == language.table->end()) {
        ++untranslated;
        continue;
      }
      ComparePlaceholders(file, key, it->second, value);
    }
    if (untranslated) {
      Warning(file, "", std::to_string(untranslated) + " English strings are not translated yet");
    }
    for (const auto& [key, value] : *language.table) {
      if (!english.table->count(key)) Warning(file, key, "not in the English string table");
    }
  }

  template <class Entry>
  static const Entry* Last(const std::vector<Entry>& entries, const std::string& key) {
    auto it = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.key == key; });
    return it == entries.rend() ? nullptr : &*it;
  }

  // The voice copy takes English's lines by index, so each key must be there with as many lines.
  template <class Entry>
  void CompareEntries(const std::string& file, const char* kind, const std::vector<Entry>& mine,
                      const std::vector<Entry>& theirs, bool placeholders) {
    for (const auto& e : mine) {
      if (!e.key) continue;
      const Entry* en = Last(theirs, *e.key);
      if (!en) {
        Error(file, *e.key, std::string(kind) + " is not in the English script");
        continue;
      }
      if (e.lines.size() > en->lines.size()) {
        Error(file, *e.key,
              std::string(kind) + " has " + std::to_string(e.lines.size()) + " lines, English only " +
                  std::to_string(en->lines.size()));
      }
      if (!placeholders) continue;
      for (size_t i = 0; i < e.lines.size() && i < en->lines.size(); ++i) {
        if (e.lines[i]->value && en->lines[i]->value) {
          ComparePlaceholders(file, *e.key, *e.lines[i]->value, *en->lines[i]->value);
        }
      }
    }
  }

  void CompareScripts(const std::string& lang, const Language& language, const Language& english) {
    for (const auto& [name, script] : language.scripts) {
      const std::string file = lang + "/" + name;
      auto en = english.scripts.find(name);
      if (en == english.scripts.end()) {
        if (fs::exists(root_ / "en" / name)) continue;  // broken English file, reported there
        Error(file, "", "there is no English script " + name);
        continue;
      }
      // Shouts are formatted with parameters; dialog lines are shown as written.
      CompareEntries(file, "shout", script.shouts, en->second.shouts, true);
      CompareEntries(file, "dialog", script.dialogs, en->second.dialogs, false);
    }
    for (const auto& [name, script] : english.scripts) {
      if (!language.scripts.count(name) && !fs::exists(root_ / lang / name)) {
        Warning(lang + "/" + name, "", "missing: this language plays the English script");
      }
    }
  }

  fs::path root_;
  std::map<std::string, Language> languages_;
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> CheckLocalizedData(const std::filesystem::path& dataRoot) { return Checker(dataRoot).Run(); }

std::string Format(const Finding& f) {
  std::string out = f.severity == Severity::Error ? "error: " : "warning: ";
  out += f.file.empty() ? std::string("(data folder)") : f.file;
  if (!f.key.empty()) out += ": " + f.key;
  out += ": " + f.message;
  return out;
}

}  // namespace datacheck
