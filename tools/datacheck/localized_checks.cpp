// The string tables and dialogue scripts of every language, and how each translation matches English.
#include "tools/datacheck/findings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "game/localization/dialogue_parser.h"
#include "game/localization/composite_format.h"
#include "game/localization/dialogue_parser.h"
#include "game/localization/languages.h"
#include "game/localization/string_table.h"
#include "tools/datacheck/json_file.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

// Both names are relative to a language folder: "en/generic_values.json" is the English string
// table, and a regular file such as "en/monster_dialogs.json" is picked up as a script by its
// ending alone.
constexpr std::string_view kStringTable = "generic_values.json";
constexpr std::string_view kScriptSuffix = "_dialogs.json";

// The rich-text tags of a text in order, lower case: "<b>", "</b>", ... Any tag-like markup
// counts, so a translation that adds markup English lacks is caught too.
std::vector<std::string> TagsOf(const std::string& text) {
  // A tag name starts with a letter and may carry an =value, so "<b>", "</b>" and
  // "<color=#FF0000>" count while "<3" stays plain text. The pattern is static so that it is
  // compiled once, not for each string.
  static const std::regex kTag(R"(</?[A-Za-z][A-Za-z0-9]*(=[^<>]*)?>)");
  std::vector<std::string> tags;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kTag); it != std::sregex_iterator(); ++it) {
    std::string tag = it->str();
    // The value is dropped, so "<color=#FF0000>" and "<color=red>" both become "<color>" and a
    // translation may pick another value without a finding.
    if (auto eq = tag.find('='); eq != std::string::npos) tag = tag.substr(0, eq) + ">";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of non-ASCII text in a tag value can be.
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    tags.push_back(std::move(tag));
  }
  return tags;
}

// Does one pass over the data folder: every language is loaded into languages_, then each
// translation is compared with English, and the parsed data is handed to the caller. Run() moves
// the scripts out of languages_, so a Checker serves a single run. The options and the findings
// list are held by reference and must outlive it.
class Checker {
 public:
  Checker(fs::path root, const CheckOptions& options, Findings& out)
      : root_(std::move(root)), options_(options), out_(out) {}

  LocalizedData Run() {
    LocalizedData data;
    if (!fs::is_directory(root_)) {
      Error("", "", "the data folder does not exist");
      return data;
    }
    // All languages are loaded before the first comparison, because the comparisons need English
    // whatever its place in the list of codes.
    for (auto lang : game::kLanguageCodes) LoadLanguage(std::string(lang));
    const Language& english = languages_[std::string(game::kEnglish)];
    for (auto& [code, language] : languages_) {
      // A language without a folder has its one error from LoadLanguage already; comparing it
      // would add a finding for each English script.
      if (code == game::kEnglish || !language.present) continue;
      CompareTables(code, language, english);
      CompareScripts(code, language, english);
    }
    // The English scripts are copied here, before the loop below moves the scripts out of every
    // language, English included. In the other order englishScripts would receive emptied scripts.
    data.englishTable = english.table;
    data.englishScripts = english.scripts;
    for (auto& [code, language] : languages_) {
      if (language.table) data.tables.emplace(code, *language.table);
      // Scripts of all languages share one map, so the language code goes into the key, as in
      // "en/monster_dialogs.json"; the bare file name would clash between languages.
      for (auto& [name, script] : language.scripts) data.scripts.emplace(code + "/" + name, std::move(script));
    }
    return data;
  }

 private:
  // What was loaded for one language. The table is empty and a script absent when the file is
  // missing or failed to parse, so absence here does not tell which; the comparisons look at the
  // disk where that matters.
  struct Language {
    bool present = false;
    std::optional<game::StringTable> table;
    std::map<std::string, game::Script> scripts;  // by file name
  };

  void Error(std::string file, std::string key, std::string message) {
    out_.Error(std::move(file), std::move(key), std::move(message));
  }
  void Warning(std::string file, std::string key, std::string message) {
    out_.Warning(std::move(file), std::move(key), std::move(message));
  }
  // A translation gap: an error per entry, or (translations still being written) counted for
  // one warning per file by the caller.
  void Missing(const std::string& file, const std::string& key, const std::string& what, size_t& count) {
    // The count rises in both modes, but callers turn it into their summary warning only when
    // translations are not required, so a gap is never reported twice.
    ++count;
    if (options_.requireTranslations) Error(file, key, what + " of English is missing");
  }

  // The text of a file that is well-formed JSON with a byte-order mark, or nullopt (reported).
  std::optional<std::string> ReadChecked(const std::string& file) {
    JsonFile f = ReadJsonFile(root_ / file);
    if (!f.readable) {
      Error(file, "", "cannot be read");
      return std::nullopt;
    }
    // A missing mark and duplicate members are reported without stopping, so the contents are
    // still checked. Only an unreadable file or invalid JSON ends the checks of that file.
    if (!f.hasBom) Error(file, "", "does not begin with the UTF-8 byte-order mark");
    if (!f.json) {
      Error(file, "", "is not valid JSON: " + f.parseError);
      return std::nullopt;
    }
    for (const auto& member : f.duplicateMembers) Error(file, member, "the same member appears twice in one object");
    return std::move(f.text);
  }

  void LoadLanguage(const std::string& lang) {
    // The entry is created before the folder is looked for, so a missing language stays in the map
    // with present false.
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
    // Directory iteration has no defined order; sorting makes the findings come out in the same
    // order on every machine.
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
    // Placeholders are checked in each language by itself, English included, so the later
    // comparison can skip a malformed text without losing the error.
    for (const auto& [key, value] : *parsed.table) CheckPattern(file, key, value);
    // This comes last because it moves out the table the loop above reads. A table with reported
    // problems is still kept and compared.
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
    // This refers into parsed.script, which the last line of the method moves away, so every check
    // that uses it has to come before that line.
    const game::Script& script = *parsed.script;
    CheckKeys(file, "shout", script.shouts);
    CheckKeys(file, "dialog", script.dialogs);
    CheckKeys(file, "option menu", script.optionDialogs);
    for (const auto& shout : script.shouts) {
      for (const auto& line : shout.lines) {
        // An entry without @key is checked all the same. Its findings carry an empty key, and
        // CheckKeys reports the missing key itself.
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
    // Each call starts with its own set, so keys need to be unique only within a kind: a shout and
    // a dialog may share one. Every repeat after the first gets an error, so a key used three
    // times gives two.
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
    // At most five digits are accepted, which keeps the value small enough for an int: "0" and
    // "99999" pass, while "", "-1", "1.5" and "100000" do not.
    return !s.empty() && s.size() < 6 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
  }

  void CheckColor(const std::string& file, const std::string& key, std::string_view color) {
    // One prefix at most is taken off before the digits are counted, so "ff8800", "#ff8800" and
    // "0xff8800" all pass. "#fff" leaves three digits and fails, and the prefix test is
    // case-sensitive, so "0XFF8800" keeps its eight characters and fails too.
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
    // The numbers are compared as sets, so order and repetition do not matter: "{1}: {0}, {0}"
    // matches English "{0} in {1}". A translation with only "{0}" gives "placeholders {0} differ
    // from English {0}{1}".
    if (!mine || !theirs || *mine == *theirs) return;  // malformed ones are reported already
    auto list = [](const std::set<int>& s) {
      std::string out;
      for (int i : s) out += "{" + std::to_string(i) + "}";
      return out.empty() ? std::string("none") : out;
    };
    Error(file, key, "placeholders " + list(*mine) + " differ from English " + list(*theirs));
  }

  void CompareTags(const std::string& file, const std::string& key, const std::string& text,
                   const std::string& englishText) {
    // Unlike placeholders, repeats count here: two "<b>" against one in English is a difference.
    // The lists keep the order of the text for the message, while the comparison uses multisets.
    const auto mine = TagsOf(text);
    const auto theirs = TagsOf(englishText);
    // The same tags; a translation may move them, as word order differs between languages.
    if (std::multiset<std::string>(mine.begin(), mine.end()) == std::multiset<std::string>(theirs.begin(), theirs.end())) {
      return;
    }
    auto list = [](const std::vector<std::string>& s) {
      std::string out;
      for (const auto& t : s) out += t;
      return out.empty() ? std::string("none") : out;
    };
    Error(file, key, "rich-text tags " + list(mine) + " differ from English " + list(theirs));
  }

  void CompareTables(const std::string& lang, const Language& language, const Language& english) {
    // Without both tables there is nothing to compare, and loading has reported the one that is
    // absent.
    if (!language.table || !english.table) return;
    const std::string file = lang + "/" + std::string(kStringTable);
    size_t untranslated = 0;
    for (const auto& [key, value] : *english.table) {
      auto it = language.table->find(key);
      if (it == language.table->end()) {
        // With three strings missing, this gives three errors when translations are required, and
        // otherwise the single warning "3 English strings are not translated yet" after the loop.
        Missing(file, key, "string", untranslated);
        continue;
      }
      ComparePlaceholders(file, key, it->second, value);
      CompareTags(file, key, it->second, value);
    }
    if (untranslated && !options_.requireTranslations) {
      Warning(file, "", std::to_string(untranslated) + " English strings are not translated yet");
    }
    for (const auto& [key, value] : *language.table) {
      // A key English lacks is only a warning, and its text has nothing to be compared with.
      if (!english.table->count(key)) Warning(file, key, "not in the English string table");
    }
  }

  template <class Entry>
  static const Entry* Last(const std::vector<Entry>& entries, const std::string& key) {
    // Searching from the end finds the last entry of a key that occurs more than once. Entries
    // without a key never match. The pointer refers into the given vector and is valid only as
    // long as that is unchanged.
    auto it = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.key == key; });
    return it == entries.rend() ? nullptr : &*it;
  }

  // The voice copy takes English's lines by index, so each key must be there with as many lines.
  template <class Entry>
  void CompareEntries(const std::string& file, const char* kind, const std::vector<Entry>& mine,
                      const std::vector<Entry>& theirs, bool placeholders) {
    // This goes through the translation's entries only; English entries the translation lacks are
    // left to FindGaps.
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
      for (size_t i = 0; i < e.lines.size() && i < en->lines.size(); ++i) {
        // A line may have no text, and then there is nothing to compare at that index.
        if (!e.lines[i]->value || !en->lines[i]->value) continue;
        if (placeholders) ComparePlaceholders(file, *e.key, *e.lines[i]->value, *en->lines[i]->value);
        CompareTags(file, *e.key, *e.lines[i]->value, *en->lines[i]->value);
      }
    }
  }

  // A menu is laid out and answered by position, so a translation offers the same choices.
  void CompareMenus(const std::string& file, const std::vector<game::OptionDialog>& mine,
                    const std::vector<game::OptionDialog>& theirs) {
    for (const auto& menu : mine) {
      if (!menu.key) continue;
      // The first menu with the key is taken, whereas Last() takes the last entry for shouts and
      // dialogs.
      auto en = std::find_if(theirs.begin(), theirs.end(), [&](const auto& m) { return m.key == menu.key; });
      if (en == theirs.end()) {
        Error(file, *menu.key, "option menu is not in the English script");
        continue;
      }
      // The number of choices must be equal, not just no larger. After a mismatch the tags are
      // left alone, since the same index might then pair unrelated choices.
      if (menu.optionLines.size() != en->optionLines.size()) {
        Error(file, *menu.key,
              "option menu has " + std::to_string(menu.optionLines.size()) +
                  (menu.optionLines.size() == 1 ? " choice" : " choices") + ", English " +
                  std::to_string(en->optionLines.size()));
        continue;
      }
      for (size_t i = 0; i < menu.optionLines.size(); ++i) {
        const auto& mineLine = *menu.optionLines[i];
        const auto& enLine = *en->optionLines[i];
        if (mineLine.value && enLine.value) CompareTags(file, *menu.key, *mineLine.value, *enLine.value);
      }
    }
  }

  // Every shout, dialog and menu key of the English script is in the translation.
  template <class Entry>
  void FindGaps(const std::string& file, const char* kind, const std::vector<Entry>& mine,
                const std::vector<Entry>& theirs, size_t& count) {
    std::set<std::string> have;
    for (const auto& e : mine) {
      if (e.key) have.insert(*e.key);
    }
    // An English key that occurs twice is one gap, not two.
    std::set<std::string> reported;
    for (const auto& e : theirs) {
      if (e.key && !have.count(*e.key) && reported.insert(*e.key).second) Missing(file, *e.key, kind, count);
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
      CompareMenus(file, script.optionDialogs, en->second.optionDialogs);
      // One counter runs through all three kinds, so a file gets a single warning with the total.
      size_t gaps = 0;
      FindGaps(file, "shout", script.shouts, en->second.shouts, gaps);
      FindGaps(file, "dialog", script.dialogs, en->second.dialogs, gaps);
      FindGaps(file, "option menu", script.optionDialogs, en->second.optionDialogs, gaps);
      if (gaps && !options_.requireTranslations) {
        Warning(file, "", std::to_string(gaps) + " English shouts, dialogs and menus are not translated yet");
      }
    }
    for (const auto& [name, script] : english.scripts) {
      // A file that exists but failed to load is not called missing, as its own error was given
      // when it was read.
      if (!language.scripts.count(name) && !fs::exists(root_ / lang / name)) {
        if (options_.requireTranslations) {
          Error(lang + "/" + name, "", "missing: this language would play the English script");
        } else {
          Warning(lang + "/" + name, "", "missing: this language plays the English script");
        }
      }
    }
  }

  fs::path root_;
  const CheckOptions& options_;
  Findings& out_;
  // Keyed by language code. Run() holds a reference to the English entry while it walks the map.
  std::map<std::string, Language> languages_;
};

}  // namespace

LocalizedData CheckLocalized(const std::filesystem::path& root, const CheckOptions& options, Findings& out) {
  return Checker(root, options, out).Run();
}

}  // namespace datacheck
