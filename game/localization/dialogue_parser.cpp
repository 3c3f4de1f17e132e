/*
 * Turns the JSON text of a dialogue script into records. ParseAllDialogs checks the root, then
 * ForEntries walks the three top-level members and hands each object to a Parser method that
 * builds its record. Faults come in two grades: a wrong overall structure sets the error and
 * yields no script, while a fault inside an entry is added to the problem list and the rest is
 * still read. The `where` strings passed down say in each message which entry and line it
 * concerns.
 */
#include "game/localization/dialogue_parser.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "game/localization/data_text.h"

namespace game {
namespace {

using nlohmann::json;

// Builds records from JSON objects and appends what it finds wrong to a list owned by the caller,
// which must outlive it. Its methods do not fail: a bad part is reported and left out.
class Parser {
 public:
  explicit Parser(std::vector<std::string>& problems) : problems_(problems) {}

  Shout ParseShout(const json& j, const std::string& where) {
    Shout s;
    s.key = Attribute(j, "@key", where);
    s.lines = ParseLines(j, Name(where, s.key));
    return s;
  }

  Dialog ParseDialog(const json& j, const std::string& where) {
    Dialog d;
    d.key = Attribute(j, "@key", where);
    // The key is read first so that later messages can carry it: the third dialog with key "intro"
    // is reported as dialog 2 "intro".
    const auto name = Name(where, d.key);
    d.color = Attribute(j, "@color", name);
    d.method = Attribute(j, "@method", name);
    d.inputs = Attribute(j, "@inputs", name);
    d.onSubmit = Attribute(j, "@onSubmit", name);
    d.byeKey = Attribute(j, "@byeKey", name);
    d.lines = ParseLines(j, name);
    return d;
  }

  OptionDialog ParseOptionDialog(const json& j, const std::string& where) {
    OptionDialog o;
    o.key = Attribute(j, "@key", where);
    const auto name = Name(where, o.key);
    o.byeKey = Attribute(j, "@byeKey", name);
    o.parent = Attribute(j, "@parent", name);
    auto lines = j.find("optionLine");
    // A menu without choices is still returned, with its key and other attributes, so it can be
    // looked up.
    if (lines == j.end() || !lines->is_array()) {
      problems_.push_back(name + " has no \"optionLine\" array");
      return o;
    }
    size_t index = 0;
    for (const auto& l : *lines) {
      // The number advances for skipped entries too, so it matches the position in the file,
      // counted from 0.
      const auto lineWhere = name + " choice " + std::to_string(index++);
      if (!l.is_object()) {
        problems_.push_back(lineWhere + " is not an object");
        continue;
      }
      OptionLine ol;
      ol.dialogKey = Attribute(l, "@dialogKey", lineWhere);
      ol.value = Attribute(l, "@value", lineWhere);
      // Assigned only when the attribute is present, so otherwise the record's own default stays.
      if (auto loop = Attribute(l, "@loop", lineWhere)) ol.loop = std::move(*loop);
      o.optionLines.push_back(std::make_shared<const OptionLine>(std::move(ol)));
    }
    return o;
  }

 private:
  static std::string Name(const std::string& where, const OptionalText& key) {
    return key ? where + " \"" + *key + "\"" : where;
  }

  // A text attribute when present; another type is reported and read as absent.
  OptionalText Attribute(const json& j, const char* name, const std::string& where) {
    auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    problems_.push_back(where + ": " + name + " is not text");
    return std::nullopt;
  }

  // Accepts an array of lines or a single line in its place. Lines that are not objects are
  // dropped, so the result can be shorter than the array.
  std::vector<LinePtr> ParseLines(const json& entry, const std::string& where) {
    std::vector<LinePtr> lines;
    auto it = entry.find("line");
    if (it == entry.end()) {
      problems_.push_back(where + " has no \"line\"");
      return lines;
    }
    if (it->is_array()) {
      size_t index = 0;
      for (const auto& l : *it) {
        if (auto line = ParseLine(l, where + " line " + std::to_string(index++))) lines.push_back(std::move(line));
      }
    } else if (auto line = ParseLine(*it, where + " line 0")) {
      lines.push_back(std::move(line));
    }
    return lines;
  }

  LinePtr ParseLine(const json& j, const std::string& where) {
    if (!j.is_object()) {
      problems_.push_back(where + " is not an object");
      // Null tells ParseLines to leave this line out; its neighbours are kept.
      return nullptr;
    }
    Line l;
    l.actor = Attribute(j, "@actor", where);
    l.value = Attribute(j, "@value", where);
    l.time = Attribute(j, "@time", where);
    l.optionDialogKey = Attribute(j, "@optionDialogKey", where);
    l.trigger = Attribute(j, "@trigger", where);
    l.close = Attribute(j, "@close", where);
    l.key = Attribute(j, "@key", where);
    l.animate = Attribute(j, "@animate", where);
    l.color = Attribute(j, "@color", where);
    // The flag is expected as text in any letter case, so "True" sets it. Other text such as "yes"
    // is reported and leaves the default, and a JSON boolean is already refused by Attribute as
    // not being text.
    if (auto force = Attribute(j, "@forceTime", where)) {
      std::string lower = *force;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower == "true") {
        l.forceTime = true;
      } else if (lower != "false") {
        problems_.push_back(where + ": @forceTime \"" + *force + "\" is neither true nor false");
      }
    }
    // Only an array counts as voices; a plain text gives none.
    if (auto voice = j.find("@voice"); voice != j.end() && voice->is_array()) {
      for (const auto& v : *voice) {
        if (v.is_string()) {
          l.voices.push_back(v.get<std::string>());
        } else {
          problems_.push_back(where + ": a @voice entry is not text");
        }
      }
    }
    return std::make_shared<const Line>(std::move(l));
  }

  std::vector<std::string>& problems_;
};

// Calls `each` for every object of an array member, or for the member itself when `single` allows
// one object in place of an array.
template <class Each>
bool ForEntries(const json& root, const char* member, bool single, DialogueParse& out, Each each) {
  auto it = root.find(member);
  // A missing member counts as having no entries, not as a fault.
  if (it == root.end()) return true;
  if (single && it->is_object()) {
    // A lone object has no position, so its messages carry the member name without a number.
    each(*it, std::string(member));
    return true;
  }
  // The wrong type here rejects the whole file, unlike a bad entry below, which is only skipped.
  if (!it->is_array()) {
    out.error = std::string("\"") + member + "\" is not " + (single ? "an array or an object" : "an array");
    return false;
  }
  size_t index = 0;
  for (const auto& e : *it) {
    std::string where = std::string(member) + " " + std::to_string(index++);
    if (!e.is_object()) {
      out.problems.push_back(where + " is not an object");
      continue;
    }
    each(e, where);
  }
  return true;
}

}  // namespace

DialogueParse ParseAllDialogs(std::string_view text) {
  DialogueParse out;
  auto root = ParseDataJson(text, &out.error);
  if (!root) return out;
  if (!root->is_object()) {
    out.error = "the file is not a JSON object";
    return out;
  }
  // Only "shout" is required, though its array may be empty; the other two members may be left
  // out.
  if (!root->contains("shout")) {
    out.error = "\"shout\" is missing";
    return out;
  }
  Script script;
  Parser parser(out.problems);
  // The && chain stops at the first member of the wrong type, so the error names that one and
  // later members are not read.
  bool ok = ForEntries(*root, "shout", false, out,
                       [&](const json& e, const std::string& w) { script.shouts.push_back(parser.ParseShout(e, w)); }) &&
            ForEntries(*root, "dialog", false, out,
                       [&](const json& e, const std::string& w) { script.dialogs.push_back(parser.ParseDialog(e, w)); }) &&
            ForEntries(*root, "optionDialog", true, out, [&](const json& e, const std::string& w) {
              script.optionDialogs.push_back(parser.ParseOptionDialog(e, w));
            });
  if (!ok) {
    // A rejected file reports its error alone; problems gathered before the failure are dropped
    // with the half-built script.
    out.problems.clear();
    return out;
  }
  // The script is set only here, so a caller can take its presence as the sign of success, even
  // when problems were noted.
  out.script = std::move(script);
  return out;
}

}  // namespace game
