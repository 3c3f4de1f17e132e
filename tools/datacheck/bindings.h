#pragma once
// What scenes, prefabs and dialogue scripts bind to and name: every "Object.Method" binding and
// every dialogue trigger "N:M" reaches a registered method, every component type is registered,
// every resource named exists, every localization key a text or an object's name uses is in
// the English string table. Checked against the component registry this program links.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datacheck/findings.h"

namespace datacheck {

// "Object.Method" or "Object.Method(literal)"; nullopt when the text is neither.
struct Binding {
  std::string object;
  std::string method;
  std::optional<std::string> argument;
};
std::optional<Binding> ParseBinding(std::string_view text);

// The component fields that hold a binding, as {type, field}.
struct BindingField {
  const char* type;
  const char* field;
};
const std::vector<BindingField>& BindingFields();

void CheckBindings(const std::filesystem::path& root, const LocalizedData& data, Findings& out);

}  // namespace datacheck
