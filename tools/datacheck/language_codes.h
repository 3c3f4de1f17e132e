#pragma once
// Language codes: every code the game can store (the settings arrows) or derive from the system
// locale is one of the ten, and every code the data uses (a language folder, a font's
// per-language face) is one the game can select.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tools/datacheck/findings.h"

namespace datacheck {

struct LanguageCodeSources {
  std::function<std::string(int)> storedCode;                // the code stored for settings index 0..9
  std::function<std::string(std::string_view)> systemCode;  // the code for one system locale
};

// The game's own: the settings panel's index mapping and the system-locale mapping.
LanguageCodeSources GameLanguageCodeSources();

void CheckLanguageCodes(const std::filesystem::path& root, const LanguageCodeSources& sources, Findings& out);

}  // namespace datacheck
