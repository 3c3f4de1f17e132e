#pragma once
// Every string a fixed text slot shows fits it in every language: a slot is a Text with a
// LocalizedText key in a scene or prefab, laid out with the engine's own text layout in its
// font, size, style and box, with the font faces of the language. Texts the code sets at run
// time have no fixed slot in the data and are not seen here.
#include <filesystem>

#include "tools/datacheck/findings.h"

namespace datacheck {

void CheckLayout(const std::filesystem::path& root, const LocalizedData& data, Findings& out);

}  // namespace datacheck
