/*
 * Checks that the names written in scene and prefab files and in the localized scripts lead to
 * something that exists: component types, methods, string keys, prefabs and resource files.
 * CheckBindings runs one BindingChecker, which first reads all files and indexes the objects they
 * build, then checks each parsed tree, then the triggers of the scripts. The index has to be
 * complete before the checks start, because a binding may name an object from another file. Types
 * and methods are looked up in eng::Registry, so they must be registered in this program
 * beforehand. Problems are added to Findings and the run goes on.
 */
#include "tools/datacheck/bindings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "tools/datacheck/json_file.h"
#include "tools/datacheck/scene_walk.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool IsIdentifier(std::string_view s) {
  // The casts to unsigned char matter: the character functions are undefined for negative values,
  // which bytes outside ASCII have where char is signed.
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// A number, true/false, or a double-quoted text without quotes inside.
bool IsLiteral(std::string_view s) {
  if (s == "true" || s == "false") return true;
  // The size check keeps a single quote mark from counting as both the opening and the closing
  // one.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    return s.substr(1, s.size() - 2).find('"') == std::string_view::npos;
  }
  std::string_view digits = s;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
  if (digits.empty()) return false;
  bool point = false;
  for (char c : digits) {
    if (c == '.' && !point) {
      point = true;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  // Only digits and at most one point get this far, so a lone point is the one text left without a
  // digit. Thus -1, .5 and 5. pass, while 1e5 and 1.2.3 were refused in the loop.
  return digits != ".";
}

// How a resource-naming field is looked up, as the engine's loaders do.
enum class Kind { Sprite, SpriteOrFolder, Skeleton, Font, Audio, Scene };

struct ResourceField {
  const char* field;
  Kind kind;
};

// These fields are matched by name on any component type, unlike bindings and string keys, which
// go by type and field together. A resource field missing from this table is not checked.
constexpr ResourceField kResourceFields[] = {
    {"sprite", Kind::Sprite},       {"holeSprite", Kind::Sprite},   {"picture", Kind::Sprite},
    {"frameSprite", Kind::Sprite},  {"frameHighlightSprite", Kind::Sprite},
    {"inventoryAtlas", Kind::SpriteOrFolder},
    {"skeleton", Kind::Skeleton},   {"font", Kind::Font},           {"clip", Kind::Audio},
    {"scene", Kind::Scene},
};

// Component fields whose text is a key of the English string table ("" means none).
constexpr BindingField kKeyFields[] = {{"LocalizedText", "key"}, {"Interactable", "key"}};

struct ObjectInfo {
  std::string name;
  std::vector<std::string> types;
};

// Good for one Run: a second would append to the vectors in objects_ and could leave the pointers
// in everywhere_ dangling.
class BindingChecker {
 public:
  BindingChecker(fs::path root, const LocalizedData& data, Findings& out)
      : root_(std::move(root)), resources_(root_), walker_(root_), data_(data), out_(out) {}

  void Run() {
    std::vector<std::string> files;
    for (const char* folder : {"Scenes", "Prefabs"}) {
      // A missing folder is passed over without a finding; the directory iterator would throw on
      // it.
      if (!fs::is_directory(root_ / folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
          files.push_back(fs::relative(entry.path(), root_).generic_string());
        }
      }
    }
    // Directory order is unspecified, so sorting keeps the findings in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    // First every file's objects, so a binding may reach an object another file makes (the
    // persistent controllers, a panel the code creates from its prefab).
    std::map<std::string, json> parsed;
    for (const auto& file : files) {
      JsonFile f = ReadJsonFile(root_ / file);
      if (!f.json) {
        // The file drops out of the index too, so bindings to objects that only it builds can be
        // reported as well. Mend this error first.
        out_.Error(file, "", f.readable ? "is not valid JSON: " + f.parseError : "cannot be read");
        continue;
      }
      auto& objects = objects_[file];
      Collect(*f.json, objects);
      // The pointers stay valid because Collect has finished filling this vector and a std::map
      // does not move its elements when others are added. An object from a prefab is entered once
      // for each place that uses it.
      for (const auto& o : objects) everywhere_[o.name].push_back(&o);
      parsed.emplace(file, std::move(*f.json));
    }
    for (const auto& [file, j] : parsed) CheckTree(j, file, 0);
    for (const auto& [file, script] : data_.scripts) CheckTriggers(file, script);
  }

 private:
  static constexpr int kMaxDepth = 64;

  const json* Prefab(const std::string& name) { return walker_.Prefab(name); }

  // Every object `j` builds, prefabs expanded, with its component types.
  void Collect(const json& j, std::vector<ObjectInfo>& out) {
    walker_.Walk(j, [&](const json& o, const std::string&) {
      ObjectInfo info{o.value("name", std::string("Object")), {}};
      if (auto comps = o.find("components"); comps != o.end() && comps->is_array()) {
        for (const auto& c : *comps) {
          if (c.is_object() && c.contains("type") && c["type"].is_string()) info.types.push_back(c["type"]);
        }
      }
      out.push_back(std::move(info));
    });
  }

  // The file's own objects as written (prefab contents are checked in the prefab's file).
  void CheckTree(const json& j, const std::string& file, int depth) {
    if (depth > kMaxDepth || !j.is_object()) return;
    // A node with an objects list is a scene's root and has nothing else checked on it. A prefab
    // file has no such list, and its root is checked as an object itself.
    if (auto objects = j.find("objects"); objects != j.end() && objects->is_array()) {
      for (const auto& o : *objects) CheckTree(o, file, depth + 1);
      return;
    }
    const std::string name = j.value("name", std::string());
    if (auto p = j.find("prefab"); p != j.end()) {
      if (!p->is_string()) {
        out_.Error(file, name, "\"prefab\" is not a text");
      } else if (const json* prefab = Prefab(p->get<std::string>()); !prefab) {
        out_.Error(file, name, "prefab \"" + p->get<std::string>() + "\" does not exist");
      } else if (prefab->contains("prefab")) {
        out_.Error(file, name, "prefab \"" + p->get<std::string>() + "\" refers to another prefab at its root");
      }
    }
    if (auto comps = j.find("components"); comps != j.end() && comps->is_array()) {
      for (const auto& c : *comps) CheckComponent(c, file, name);
    }
    if (auto children = j.find("children"); children != j.end() && children->is_array()) {
      for (const auto& c : *children) CheckTree(c, file, depth + 1);
    }
  }

  void CheckComponent(const json& c, const std::string& file, const std::string& object) {
    if (!c.is_object()) return;
    const std::string type = c.value("type", std::string());
    // After an unknown type the fields are not looked at, so the component gives one finding and
    // not a string of others.
    if (!eng::Registry::Instance().Find(type)) {
      out_.Error(file, object, "component type \"" + type + "\" is not registered");
      return;
    }
    // A tappable object's corner text is its key's string, or without a key its own name's.
    if (type == "Interactable" && c.value("key", std::string()).empty() && !object.empty()) {
      CheckStringKey(file, object, object);
    }
    for (const auto& [field, value] : c.items()) {
      if (!value.is_string()) continue;
      const std::string text = value.get<std::string>();
      for (const auto& b : BindingFields()) {
        if (type == b.type && field == b.field && !text.empty()) CheckBinding(file, object, text);
      }
      for (const auto& k : kKeyFields) {
        if (type == k.type && field == k.field && !text.empty()) CheckStringKey(file, object, text);
      }
      for (const auto& r : kResourceFields) {
        if (field == r.field && !text.empty()) CheckResource(file, object, field, text, r.kind);
      }
    }
  }

  // Registered in either form: without an argument, or with one literal ("ClickButton(-1)").
  static bool HasMethod(std::string_view type, std::string_view method) {
    const eng::TypeInfo* info = eng::Registry::Instance().Find(type);
    return info && (info->HasMethod(method) || info->HasMethodWithArgument(method));
  }

  // One match is enough, since several objects can share a name and which of them is active is
  // known only at run time.
  static bool AnyHasMethod(const std::vector<const ObjectInfo*>& objects, std::string_view method) {
    for (const ObjectInfo* o : objects) {
      for (const auto& t : o->types) {
        if (HasMethod(t, method)) return true;
      }
    }
    return false;
  }

  void CheckBinding(const std::string& file, const std::string& object, const std::string& text) {
    auto b = ParseBinding(text);
    if (!b) {
      out_.Error(file, object, "binding \"" + text + "\" is not Object.Method or Object.Method(literal)");
      return;
    }
    // The object the binding names in this file, else anywhere in the data; the engine finds
    // it by name among the active objects when the binding runs.
    std::vector<const ObjectInfo*> named;
    // An object in the same file takes precedence: if it lacks the method, the binding is an error
    // even where another file has an object of that name with it.
    for (const auto& o : objects_[file]) {
      if (o.name == b->object) named.push_back(&o);
    }
    if (named.empty()) {
      if (auto it = everywhere_.find(b->object); it != everywhere_.end()) named = it->second;
    }
    if (!named.empty()) {
      if (!AnyHasMethod(named, b->method)) {
        out_.Error(file, object, "binding \"" + text + "\": no component of " + b->object +
                                     " has a registered method " + b->method);
      }
      return;
    }
    // An object the code makes is named after its class.
    if (!HasMethod(b->object, b->method)) {
      out_.Error(file, object, "binding \"" + text + "\": there is no object " + b->object +
                                   " in the data and no component type " + b->object + " with a method " + b->method);
    }
  }

  void CheckStringKey(const std::string& file, const std::string& object, const std::string& key) {
    // When no English table was loaded, key checks are skipped, which avoids reporting every key
    // as missing.
    if (data_.englishTable && !data_.englishTable->count(key)) {
      out_.Error(file, object, "localization key \"" + key + "\" is not in the English string table");
    }
  }

  bool Exists(const std::string& name, Kind kind) const {
    switch (kind) {
      case Kind::Sprite: return resources_.FindFile(name, {".svg", ".png"}).has_value();
      case Kind::SpriteOrFolder:
        return resources_.FindFile(name, {".svg", ".png"}).has_value() || fs::is_directory(root_ / name);
      case Kind::Audio: return resources_.FindFile(name, {".ogg", ".wav"}).has_value();
      // The folder may be written or left out: Hero and Skeletons/Hero name the same file. Fonts
      // and scenes work alike.
      case Kind::Skeleton: return resources_.Exists(name.starts_with("Skeletons/") ? name : "Skeletons/" + name, ".json");
      case Kind::Font: return resources_.Exists(name.starts_with("Fonts/") ? name : "Fonts/" + name, ".json");
      case Kind::Scene: return resources_.Exists(name.starts_with("Scenes/") ? name : "Scenes/" + name, ".json");
    }
    return false;
  }

  void CheckResource(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& name, Kind kind) {
    // This has to come before Exists, which joins some names to the root as they are, so a name
    // containing .. could be looked up outside the data folder.
    if (!eng::Resources::IsSafeName(name)) {
      out_.Error(file, object, field + " \"" + name + "\" is not a name inside the data folder");
    } else if (!Exists(name, kind)) {
      out_.Error(file, object, field + " \"" + name + "\" does not exist");
    }
  }

  void CheckTrigger(const std::string& file, const std::string& key, const std::string& trigger) {
    // Splits at the first colon: Door:Open gives type Door and method Open. Without a colon both
    // parts stay empty and fail the identifier test, as does a second colon, which ends up in the
    // method. Unlike a binding, a trigger names a component type, never an object.
    const size_t colon = trigger.find(':');
    const std::string type = colon == std::string::npos ? "" : trigger.substr(0, colon);
    const std::string method = colon == std::string::npos ? "" : trigger.substr(colon + 1);
    if (!IsIdentifier(type) || !IsIdentifier(method)) {
      out_.Error(file, key, "trigger \"" + trigger + "\" is not Name:Method");
    } else if (!eng::Registry::Instance().Find(type)) {
      out_.Error(file, key, "trigger \"" + trigger + "\": no component type " + type + " is registered");
    } else if (!HasMethod(type, method)) {
      out_.Error(file, key, "trigger \"" + trigger + "\": " + type + " has no registered method " + method);
    }
  }

  void CheckTriggers(const std::string& file, const game::Script& script) {
    // Shared by shouts and dialogs. Findings carry the key of the entry, not the line, and an
    // empty text if it has none.
    auto lines = [&](const std::string& key, const std::vector<game::LinePtr>& ls) {
      for (const auto& l : ls) {
        if (l->trigger) CheckTrigger(file, key, *l->trigger);
      }
    };
    for (const auto& s : script.shouts) lines(s.key.value_or(""), s.lines);
    for (const auto& d : script.dialogs) {
      if (d.method) CheckTrigger(file, d.key.value_or(""), *d.method);
      lines(d.key.value_or(""), d.lines);
    }
  }

  // Must stay declared before resources_ and walker_, which are built from it; members are
  // initialized in the order of declaration.
  fs::path root_;
  eng::Resources resources_;
  SceneWalker walker_;
  const LocalizedData& data_;
  Findings& out_;
  std::map<std::string, std::vector<ObjectInfo>> objects_;  // by file
  // By object name, over all files; the pointers lead into the vectors of objects_.
  std::map<std::string, std::vector<const ObjectInfo*>> everywhere_;
};

}  // namespace

std::optional<Binding> ParseBinding(std::string_view text) {
  Binding b;
  std::string_view head = text;
  if (auto open = text.find('('); open != std::string_view::npos) {
    // This test also protects the length below: for a text ending in its only opening parenthesis,
    // size - open - 2 would wrap around. For A.B(-1) it is 7 - 3 - 2 = 2, which gives -1. Empty
    // parentheses are refused, as nothing is not a literal.
    if (text.back() != ')') return std::nullopt;
    std::string_view arg = text.substr(open + 1, text.size() - open - 2);
    if (!IsLiteral(arg)) return std::nullopt;
    b.argument = std::string(arg);
    head = text.substr(0, open);
  }
  // Searched only after the argument is cut off, or the point in Mix.Set(0.5) would be taken for
  // the separator. With two dots, as in A.B.C, the object part becomes A.B and fails the
  // identifier test.
  const size_t dot = head.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  b.object = std::string(head.substr(0, dot));
  b.method = std::string(head.substr(dot + 1));
  if (!IsIdentifier(b.object) || !IsIdentifier(b.method)) return std::nullopt;
  return b;
}

// Only the pairs listed here are checked as bindings, so a new component field that holds one has
// to be added. The list is static, so the returned reference stays valid.
const std::vector<BindingField>& BindingFields() {
  static const std::vector<BindingField> kFields = {
      {"Button", "onClick"}, {"Slider", "onValueChanged"}, {"Interactable", "callback"}, {"PadButtonClickEffect", "callback"}};
  return kFields;
}

void CheckBindings(const std::filesystem::path& root, const LocalizedData& data, Findings& out) {
  BindingChecker(root, data, out).Run();
}

}  // namespace datacheck
