/*
 * Lays out every fixed text slot of the scenes and prefabs in each language and reports the
 * strings that do not fit their box. The slots are collected once, with their style, key and size,
 * and then reused for each language whose string table parsed. Per language, the style is adjusted
 * the way the text components would adjust it, and the engine's own layout gives the verdict. The
 * font cache is shared, so its language must be set before the slots are measured.
 */
#include "tools/datacheck/layout_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/render/font_cache.h"
#include "engine/render/text_layout.h"
#include "game/localization/languages.h"
#include "tools/datacheck/json_file.h"
#include "tools/datacheck/scene_walk.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Slot {
  std::string file;
  std::string path;  // object path in the file
  std::string key;
  eng::TextStyle style;
  eng::Vec2 box;
  bool boldOffForCjk = false;                         // LocalizedBold
  std::optional<std::pair<bool, bool>> russianFont;  // OverrideRussianFont: italic, bold
};

// Returns the first component of that type as a pointer into `object`, valid only while the parsed
// file is alive.
const json* Component(const json& object, std::string_view type) {
  auto comps = object.find("components");
  if (comps == object.end() || !comps->is_array()) return nullptr;
  for (const auto& c : *comps) {
    if (c.is_object() && c.value("type", std::string()) == type) return &c;
  }
  return nullptr;
}

// The Text's style as the component reads it; a value of the wrong type keeps the default, as
// the engine does (and reports) when it builds the object.
eng::TextStyle StyleOf(const json& text) {
  eng::TextStyle s;
  // The member's own type selects the conversion. A "fontSize" holding text throws, is ignored,
  // and leaves the default while the remaining fields are still read.
  auto get = [&](const char* name, auto& member) {
    if (auto it = text.find(name); it != text.end()) {
      try {
        it->get_to(member);
      } catch (const json::exception&) {
      }
    }
  };
  get("font", s.font);
  get("fontSize", s.fontSize);
  get("bold", s.bold);
  get("italic", s.italic);
  get("alignment", s.alignment);
  get("wrap", s.wrap);
  get("lineSpacing", s.lineSpacing);
  get("richText", s.richText);
  get("autoShrink", s.autoShrink);
  get("minFontSize", s.minFontSize);
  return s;
}

std::vector<Slot> Slots(const fs::path& root) {
  std::vector<Slot> slots;
  SceneWalker walker(root);
  for (const char* folder : {"Scenes", "Prefabs"}) {
    if (!fs::is_directory(root / folder)) continue;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
      if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    }
    // Directory order is unspecified; sorting keeps the findings in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
      JsonFile f = ReadJsonFile(path);
      if (!f.json) continue;  // reported by the binding check
      const std::string file = fs::relative(path, root).generic_string();
      walker.Walk(*f.json, [&](const json& o, const std::string& objectPath) {
        const json* text = Component(o, "Text");
        const json* localized = Component(o, "LocalizedText");
        // Only an object with both components and a text key is a slot. The contains test has to
        // come first, because indexing a const object by a missing key is undefined.
        if (!text || !localized || !localized->contains("key") || !(*localized)["key"].is_string()) return;
        // The slot holds copies, since the parsed file is gone after this turn of the loop.
        Slot slot{file, objectPath, (*localized)["key"], StyleOf(*text), {0, 0}, false, std::nullopt};
        // A size that is missing or malformed leaves the box at 0 by 0, and the slot is then
        // dropped below.
        if (auto size = o.find("size"); size != o.end() && size->is_array() && size->size() == 2 &&
                                        (*size)[0].is_number() && (*size)[1].is_number()) {
          slot.box = {(*size)[0].get<float>(), (*size)[1].get<float>()};
        }
        slot.boldOffForCjk = Component(o, "LocalizedBold") != nullptr;
        if (const json* ru = Component(o, "OverrideRussianFont")) {
          // A missing flag reads as false, so an override that names neither turns both italic and
          // bold off in Russian.
          slot.russianFont = std::make_pair(ru->value("italic", false), ru->value("bold", false));
        }
        // One positive side is enough: a box of 300 by 0 is kept, 0 by 0 is not.
        if (slot.box.x > 0 || slot.box.y > 0) slots.push_back(std::move(slot));
      });
    }
  }
  return slots;
}

// The style a slot shows in `lang`, after the text components that act on creation.
eng::TextStyle StyleIn(const Slot& slot, std::string_view lang) {
  // Works on a copy, so one language's changes do not leak into the next.
  eng::TextStyle s = slot.style;
  if (slot.boldOffForCjk && (lang == "kr" || lang == "zh" || lang == "jp")) s.bold = false;
  // Replaces font, italic and bold together, whatever the slot's own style says.
  if (slot.russianFont && lang == "ru") {
    s.font = "Fonts/Roboto-Regular";
    s.italic = slot.russianFont->first;
    s.bold = slot.russianFont->second;
  }
  return s;
}

std::string Describe(const eng::TextLayoutResult& r, eng::Vec2 box) {
  std::ostringstream out;
  // Sizes are rounded for reading, so a width of 200.4 in a box of 200 is shown as 200 in both
  // places although it does not fit.
  out << "takes " << std::lround(r.width) << "x" << std::lround(r.height) << " in a box of " << std::lround(box.x)
      << "x" << std::lround(box.y) << " (" << r.lines.size() << (r.lines.size() == 1 ? " line" : " lines") << ")";
  return out.str();
}

}  // namespace

void CheckLayout(const std::filesystem::path& root, const LocalizedData& data, Findings& out) {
  const std::vector<Slot> slots = Slots(root);
  // Returns before any font work when there is nothing to measure.
  if (slots.empty()) return;
  eng::Resources resources(root);
  eng::FontCache fonts(resources);
  for (auto lang : game::kLanguageCodes) {
    auto table = data.tables.find(std::string(lang));
    // A language whose table did not parse has no entry and is skipped.
    if (table == data.tables.end()) continue;
    fonts.SetLanguage(lang);
    for (const Slot& slot : slots) {
      // A key the language lacks shows in English, in this language's fonts.
      auto value = table->second.find(slot.key);
      if (value == table->second.end()) {
        if (!data.englishTable) continue;
        // From here on the iterator points into the English table, while the style and fonts stay
        // those of `lang`.
        value = data.englishTable->find(slot.key);
        if (value == data.englishTable->end()) continue;  // the binding check reports the key
      }
      const eng::TextLayoutResult r = eng::LayoutText(fonts, value->second, StyleIn(slot, lang), slot.box);
      // An empty layout is a failure only when there was text to lay out; an empty string goes on
      // to the fit test.
      if (r.empty() && !value->second.empty()) {
        out.Error(slot.file, slot.path, "no font to lay out \"" + slot.key + "\" in " + std::string(lang));
      } else if (!r.fits) {
        // A slot is reported once for each language it overflows in, so one tight box can give
        // several findings.
        out.Error(slot.file, slot.path,
                  "\"" + slot.key + "\" in " + std::string(lang) + " does not fit: it " + Describe(r, slot.box));
      }
    }
  }
}

}  // namespace datacheck
