#pragma once
// Checks of the game's data folder: string tables and dialogue scripts in every language.
// Errors break the build's data test; warnings point at work still to do (texts not yet
// translated) and never fail it.
#include <filesystem>
#include <string>
#include <vector>

namespace datacheck {

enum class Severity { Warning, Error };

struct Finding {
  Severity severity;
  std::string file;  // relative to the data folder
  std::string key;   // the string, shout, dialog or menu key; "" for the whole file
  std::string message;
};

std::vector<Finding> CheckLocalizedData(const std::filesystem::path& dataRoot);

// "error: en/war_dialogs.json: does.not.work: message"
std::string Format(const Finding& finding);

}  // namespace datacheck
