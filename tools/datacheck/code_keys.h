#pragma once
// The shout, dialog and menu keys the code asks the presenter for, and the string keys it
// looks up, read from the game's sources: calls of the presenter entry points and of the string
// lookups whose key argument is a text literal, or a named constant holding one. Keys built at run time ("hit.emotion." + n) are not seen here.
// Code under missions/<case>/ plays its case's script, so its keys must be in that English file;
// framework code may play in any case, so its keys must be in some English file. String keys
// must be in the English string table.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/datacheck/findings.h"

namespace datacheck {

enum class KeyKind { Shout, Dialog, Menu, String };

struct CodeKey {
  std::string file;  // relative to the source folder
  int line = 0;
  KeyKind kind = KeyKind::Shout;
  std::string key;
};

// Every literal key in one source text (`file` is only copied into the results).
std::vector<CodeKey> ScanSource(const std::string& text, const std::string& file);

void CheckCodeKeys(const std::filesystem::path& sourceRoot, const LocalizedData& data, Findings& out);

}  // namespace datacheck
