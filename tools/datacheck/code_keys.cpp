/*
 * Finds the text keys that C++ sources pass to a fixed set of calls and reports the ones the
 * English data lacks. Each source has its comments blanked, then its named constants are
 * collected, then its calls are matched and their arguments split and turned into keys. The folder
 * check does this in two passes, because the constants of every source must be in one table before
 * the first call is resolved. All of it works on plain text with patterns and bracket counting, so
 * an argument that is neither a literal nor a known constant is dropped without a finding.
 */
#include "tools/datacheck/code_keys.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>

#include "engine/core/resources.h"
#include "game/localization/dialogue_lookup.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

// The presenter's entry points and which argument is which kind of key. A new wrapper that
// takes a key joins this list.
struct EntryPoint {
  const char* name;
  // Positions count from 0, and one call may carry several keys: TriggerCharacterConversation has
  // a dialog key in its second argument and a menu key in its third.
  std::vector<std::pair<size_t, KeyKind>> keys;  // argument index, kind
};

// Names are matched as whole words, so "Shout" does not match inside "GameShout("; that is why
// each wrapper needs its own entry.
const std::vector<EntryPoint>& EntryPoints() {
  static const std::vector<EntryPoint> kPoints = {
      {"Shout", {{0, KeyKind::Shout}}},
      {"GameShout", {{0, KeyKind::Shout}}},
      {"RoomShout", {{0, KeyKind::Shout}}},
      {"PresenterShout", {{0, KeyKind::Shout}}},
      {"ShowDialog", {{0, KeyKind::Dialog}}},
      {"ShowOptions", {{0, KeyKind::Menu}}},
      {"TriggerCharacterConversation", {{1, KeyKind::Dialog}, {2, KeyKind::Menu}}},
      {"GetString", {{0, KeyKind::String}}},
      {"GetNaturalString", {{0, KeyKind::String}}},
      {"GetLocalizedValue", {{0, KeyKind::String}}},
  };
  return kPoints;
}

const char* KindName(KeyKind k) {
  switch (k) {
    case KeyKind::Shout: return "shout";
    case KeyKind::Dialog: return "dialog";
    case KeyKind::Menu: return "option menu";
    case KeyKind::String: return "string";
  }
  // Reached only by a value outside the enum; the switch has no default and the function must
  // still return something.
  return "";
}

// The casts matter: isspace is undefined for negative values, which bytes above 127 become where
// char is signed.
std::string Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// The top-level arguments of the call whose '(' is at `open`; nullopt when it does not close.
std::optional<std::vector<std::string>> Arguments(const std::string& text, size_t open) {
  std::vector<std::string> args;
  std::string current;
  // Brackets opened inside the call and not yet closed. A comma splits arguments only at depth 0,
  // so `Shout(Pick(a, b), 2)` gives `Pick(a, b)` and `2`.
  int depth = 0;
  bool inString = false;
  for (size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      current += c;
      // An escaped character is copied together with its backslash, so \" inside a literal does
      // not end it.
      if (c == '\\' && i + 1 < text.size()) {
        current += text[++i];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '(' || c == '{' || c == '[') {
      ++depth;
    } else if (c == ')' || c == '}' || c == ']') {
      // A closing bracket at depth 0 is the call's own. A call with nothing between its brackets
      // yields one empty argument, which later resolves to no key.
      if (depth == 0) {
        args.push_back(Trim(current));
        return args;
      }
      --depth;
    } else if (c == ',' && depth == 0) {
      args.push_back(Trim(current));
      current.clear();
      continue;
    }
    current += c;
  }
  return std::nullopt;
}

// "abc" as written (no escapes, no concatenation); nullopt for anything else.
std::optional<std::string> Literal(const std::string& arg) {
  // The length test comes first because a lone quote is both front and back and would otherwise
  // count as an empty key.
  if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') return std::nullopt;
  std::string inner = arg.substr(1, arg.size() - 2);
  // A quote left inside means several pieces: `"a" + n + "b"` starts and ends with quotes but is
  // not one literal.
  if (inner.find_first_of("\"\\") != std::string::npos) return std::nullopt;
  return inner;
}

// Named text constants: `kName = "text"` in any of its spellings (constexpr char kX[] = ...,
// constexpr std::string_view kX = ..., static constexpr const char* kX = ...).
std::map<std::string, std::string> Constants(const std::string& text) {
  // Captures the name and the text: `constexpr char kHit[] = "x.y"` gives kHit and x.y. Text with
  // a backslash does not match, in line with Literal. The raw string needs its own delimiter
  // because the pattern itself contains a bracket followed by a quote.
  static const std::regex kConstant(R"re(\b(k[A-Z][A-Za-z0-9_]*)\s*(?:\[\s*\])?\s*=\s*"([^"\\]*)")re");
  std::map<std::string, std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kConstant); it != std::sregex_iterator(); ++it) {
    // emplace keeps the first value when a name occurs again in the same text.
    out.emplace((*it)[1].str(), (*it)[2].str());
  }
  return out;
}

// Results come grouped by entry point, not in line order. Declarations match the call pattern too,
// but a parameter such as `const std::string& key` is neither a literal nor a constant and so
// gives no key.
std::vector<CodeKey> Scan(const std::string& text, const std::string& file,
                          const std::map<std::string, std::string>& constants) {
  std::vector<CodeKey> keys;
  for (const auto& point : EntryPoints()) {
    const std::regex call("\\b" + std::string(point.name) + "\\s*\\(");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
      // The match ends with the bracket, so its last character is the one wanted: "Shout (" found
      // at 40 is 7 long and puts it at 46.
      const size_t open = static_cast<size_t>(it->position()) + static_cast<size_t>(it->length()) - 1;
      auto args = Arguments(text, open);
      if (!args) continue;
      // Counts the line breaks before the match, which is right only because comment blanking
      // leaves them in place.
      const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + it->position(), '\n'));
      for (const auto& [index, kind] : point.keys) {
        // An overload or declaration may have fewer arguments than the table expects.
        if (index >= args->size()) continue;
        const std::string& arg = (*args)[index];
        std::optional<std::string> key = Literal(arg);
        if (!key) {
          // A named constant, maybe qualified (InterviewManager::kHitScientist).
          std::string name = arg.substr(arg.rfind(':') == std::string::npos ? 0 : arg.rfind(':') + 1);
          // An expression such as `prefix + n` is no constant's name, so the key stays unset and
          // the argument is skipped.
          if (auto c = constants.find(name); c != constants.end()) key = c->second;
        }
        if (key) keys.push_back({file, line, kind, *key});
      }
    }
  }
  return keys;
}

// "missions/oldlady/x.cpp" -> "oldlady_dialogs.json"; "" for framework code.
std::string CaseScript(const std::string& file) {
  constexpr std::string_view kMissions = "missions/";
  if (!file.starts_with(kMissions)) return "";
  const size_t slash = file.find('/', kMissions.size());
  // A file directly in missions/ belongs to no case folder and is treated as framework code.
  if (slash == std::string::npos) return "";
  // For "missions/oldlady/x.cpp" the prefix is 9 long and the next slash is at 16, so 7 characters
  // are taken: "oldlady".
  return file.substr(kMissions.size(), slash - kMissions.size()) + "_dialogs.json";
}

bool Has(const game::Script& script, KeyKind kind, std::string_view key) {
  switch (kind) {
    case KeyKind::Shout: return game::GetShout(script, key) != nullptr;
    case KeyKind::Dialog: return game::GetDialog(script, key) != nullptr;
    case KeyKind::Menu: return game::GetOptionDialog(script, key) != nullptr;
    case KeyKind::String: return false;  // not a script's
  }
  return false;
}

// The text with comments blanked (line breaks kept, so line numbers hold): examples in
// comments are not calls.
std::string WithoutComments(const std::string& text) {
  // Characters are overwritten, never removed, so every offset in the result equals the one in the
  // original text.
  std::string out = text;
  // Strings and character literals are states of their own so that "a//b" is not cut as a comment,
  // and a quote within a comment opens no string.
  enum { Code, Line, Block, String, Char } state = Code;
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && next == '/') {
          state = Line;
          out[i] = ' ';
        } else if (c == '/' && next == '*') {
          state = Block;
          out[i] = ' ';
        } else if (c == '"') {
          state = String;
        } else if (c == '\'') {
          state = Char;
        }
        break;
      case Line:
        if (c == '\n') state = Code;
        else out[i] = ' ';
        break;
      case Block:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case String:
      case Char:
        // Skips the character after a backslash, so an escaped quote does not close the literal.
        if (c == '\\') ++i;
        else if ((state == String && c == '"') || (state == Char && c == '\'')) state = Code;
        break;
    }
  }
  return out;
}

}  // namespace

std::vector<CodeKey> ScanSource(const std::string& text, const std::string& file) {
  const std::string code = WithoutComments(text);
  // Only constants defined in this same text are known here; CheckCodeKeys passes a table built
  // from all sources instead.
  return Scan(code, file, Constants(code));
}

void CheckCodeKeys(const std::filesystem::path& sourceRoot, const LocalizedData& data, Findings& out) {
  // Returns early because iterating a folder that does not exist would throw.
  if (!fs::is_directory(sourceRoot)) {
    out.Error(sourceRoot.string(), "", "the source folder does not exist");
    return;
  }
  std::map<std::string, std::string> texts;
  for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    if (auto text = eng::ReadFile(entry.path())) {
      // Keys use forward slashes on every platform, which CaseScript needs to recognise
      // "missions/". The map also fixes the file order, whatever order the folder is read in.
      texts.emplace(fs::relative(entry.path(), sourceRoot).generic_string(), WithoutComments(*text));
    }
  }
  // Constants are often declared in a header and used in its .cpp: one table for all sources.
  std::map<std::string, std::string> constants;
  // merge adds only names not yet in the table, so a name defined in several files keeps the value
  // from the first file in path order.
  for (const auto& [file, text] : texts) constants.merge(Constants(text));
  // Findings name files as "game/scene/x.cpp:12", below the source folder's own name.
  fs::path normal = sourceRoot.lexically_normal();
  // A trailing slash leaves an empty last part: "src/game/" becomes "src/game", and the prefix is
  // "game/".
  if (normal.filename().empty()) normal = normal.parent_path();
  const std::string folder = normal.filename().generic_string() + "/";
  for (const auto& [file, text] : texts) {
    for (const auto& k : Scan(text, file, constants)) {
      const std::string where = folder + k.file + ":" + std::to_string(k.line);
      if (k.kind == KeyKind::String) {
        // Without an English table there is nothing to compare with, and every string key would be
        // reported.
        if (data.englishTable && !data.englishTable->count(k.key)) {
          out.Error(where, k.key, "string the code looks up is not in en/generic_values.json");
        }
        continue;
      }
      const std::string own = CaseScript(k.file);
      if (!own.empty()) {
        auto script = data.englishScripts.find(own);
        // A case whose script was not loaded counts as lacking the key; other cases' scripts are
        // not tried.
        if (script == data.englishScripts.end() || !Has(script->second, k.kind, k.key)) {
          out.Error(where, k.key, std::string(KindName(k.kind)) + " the code plays is not in en/" + own);
        }
        continue;
      }
      // Framework code is satisfied by one script that has the key.
      const bool found = std::any_of(data.englishScripts.begin(), data.englishScripts.end(),
                                     [&](const auto& s) { return Has(s.second, k.kind, k.key); });
      if (!found) out.Error(where, k.key, std::string(KindName(k.kind)) + " the code plays is in no English dialogue file");
    }
  }
}

}  // namespace datacheck
