#pragma once
// Checks of the game's data folder: string tables and dialogue scripts in every language, what
// scenes, prefabs and dialogue bind to, the resources they name, the dialogue keys the code asks
// for, the language codes, and that every fixed text slot fits its string in every language.
// Errors fail the build's data test; warnings point at work still to do and never fail it.
#include <filesystem>
#include <string>
#include <vector>

namespace datacheck {

enum class Severity { Warning, Error };

struct Finding {
  Severity severity;
  std::string file;  // relative to the data folder (or the source folder for code findings)
  std::string key;   // the string, shout, dialog, menu key, object or binding; "" for the file
  std::string message;
};

struct CheckOptions {
  // A string, shout, dialog or menu of English that a language lacks is an error. Off, each
  // language gets one warning with the count, while translations are still being written.
  bool requireTranslations = true;
  // The game's sources (the game/ folder), scanned for the dialogue keys the code asks for;
  // empty: that check is skipped.
  std::filesystem::path sourceRoot;
  // Every fixed text slot's string fits its box in every language (needs the fonts installed).
  bool checkLayout = true;
};

// Every check over `dataRoot`: the localized ones, bindings, resources, code keys (when
// options.sourceRoot is set) and language codes. Sorted by file.
std::vector<Finding> CheckData(const std::filesystem::path& dataRoot, const CheckOptions& options = {});

// Only the string tables and dialogue scripts of every language.
std::vector<Finding> CheckLocalizedData(const std::filesystem::path& dataRoot, const CheckOptions& options = {});

// "error: en/war_dialogs.json: does.not.work: message"
std::string Format(const Finding& finding);

}  // namespace datacheck
