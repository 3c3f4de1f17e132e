/*
 * Looks up component types and applies scene data to components through the functions stored in
 * each TypeInfo. The name map owns the TypeInfo and the type map points to the same one, so both
 * lookups give one result. A component without type info takes no fields and runs no methods.
 */
#include "engine/core/registry.h"

#include <cassert>

namespace eng {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const auto& f : fields) {
    if (f.name == field) return &f;
  }
  return nullptr;
}

Registry& Registry::Instance() {
  // Built on first use, so the static registrations in other .cpp files can run in any order.
  static Registry registry;
  return registry;
}

bool Registry::AddType(std::unique_ptr<TypeInfo> info) {
  // Two classes registered under one name is a programming mistake.
  assert(byName_.find(info->name) == byName_.end() && "component registered twice");
  const TypeInfo* raw = info.get();
  byType_[raw->type] = raw;
  byName_[raw->name] = std::move(info);
  return true;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

void Registry::ApplyFields(Component& c, const nlohmann::json& data, std::string_view where) const {
  const TypeInfo* info = c.type();
  if (!info || !data.is_object()) return;
  for (const auto& [key, value] : data.items()) {
    // These two keys are not treated as fields, so they cause no warning.
    if (key == "type" || key == "enabled") continue;
    const FieldInfo* field = info->FindField(key);
    if (!field) {
      log::Warning(where, ": ", info->name, " has no field \"", key, "\"");
      continue;
    }
    // The setter throws on a value it cannot take; catching inside the loop lets the remaining
    // fields still be applied.
    try {
      field->set(c, value);
    } catch (const std::exception& e) {
      log::Warning(where, ": ", info->name, ".", key, " cannot take ", value.dump(), " (", e.what(), ")");
    }
  }
}

std::function<void(Component&)> TypeInfo::FindMethod(std::string_view method) const {
  // A fixed method wins over the resolver when both know the name.
  if (auto it = methods.find(method); it != methods.end()) return it->second;
  return resolveMethod ? resolveMethod(method) : std::function<void(Component&)>();
}

bool Registry::Invoke(Component& c, std::string_view method) {
  const TypeInfo* info = c.type();
  if (!info) return false;
  const std::function<void(Component&)> run = info->FindMethod(method);
  // Calling an empty std::function would throw, so an unknown name ends here.
  if (!run) return false;
  run(c);
  return true;
}

bool Registry::Invoke(Component& c, std::string_view method, const nlohmann::json& argument) {
  const TypeInfo* info = c.type();
  if (!info) return false;
  const auto it = info->methodsWithArgument.find(method);
  // The stored function itself returns false, without calling the method, when the literal does
  // not fit.
  return it != info->methodsWithArgument.end() && it->second(c, argument);
}

std::vector<const TypeInfo*> Registry::All() const {
  std::vector<const TypeInfo*> out;
  // The map is ordered by name, so the result is too; the registry keeps ownership.
  for (const auto& [name, info] : byName_) out.push_back(info.get());
  return out;
}

}  // namespace eng
