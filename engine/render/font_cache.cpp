/*
 * Turns font descriptions in JSON into families of font files and opens those files as sized
 * faces. Family resolves a name through Load, which parses the description, finds the files and
 * has BuildChain line up the fallbacks. Face then opens or reuses a face, and FaceFor walks the
 * chain for one that has a given character. families_ owns the families, while chains and
 * byRequest_ hold plain pointers into it, so an entry must not be removed while those are in use.
 * Trim advances the clock by which unused faces age.
 */
#include "engine/render/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

namespace {

// The order matters: Face uses the style number as the index, where the value 1 means bold and 2
// italic, so 3 is both.
constexpr std::string_view kStyleKeys[4] = {"regular", "bold", "italic", "boldItalic"};
constexpr int kMaxFallbackDepth = 8;
constexpr size_t kFaceBudget = 24;  // open faces kept without recent use
constexpr int kMaxPixels = 1024;

std::string_view StripFontsPrefix(std::string_view name) {
  constexpr std::string_view prefix = "Fonts/";
  if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
  return name;
}

// Fills `out` from one style entry, taking a single text as a list of one. `error` must not be
// null; on failure `out` may already hold the files, which the caller drops.
bool ParseFileSpec(const nlohmann::json& j, std::string_view key, FontFile& out, std::string* error) {
  if (!j.is_object()) {
    *error = std::string(key) + " must be an object";
    return false;
  }
  auto file = j.find("file");
  if (file == j.end()) {
    *error = std::string(key) + " has no \"file\"";
    return false;
  }
  std::vector<std::string> files;
  if (file->is_string()) {
    files.push_back(file->get<std::string>());
  } else if (file->is_array()) {
    for (const auto& f : *file) {
      if (!f.is_string()) {
        *error = std::string(key) + ".file must hold texts";
        return false;
      }
      files.push_back(f.get<std::string>());
    }
  } else {
    *error = std::string(key) + ".file must be a text or a list of texts";
    return false;
  }
  if (files.empty()) {
    *error = std::string(key) + ".file is empty";
    return false;
  }
  for (const std::string& f : files) {
    if (!Resources::IsSafeName(f)) {
      *error = std::string(key) + ".file \"" + f + "\" must be a relative path that stays inside its folder";
      return false;
    }
  }
  out.files = std::move(files);
  if (auto index = j.find("index"); index != j.end()) {
    if (!index->is_number_integer() || index->get<int>() < 0) {
      *error = std::string(key) + ".index must be a whole number from 0";
      return false;
    }
    out.index = index->get<int>();
  }
  return true;
}

}  // namespace

std::optional<FontDescription> ParseFontDescription(const nlohmann::json& data, std::string* error) {
  std::string scratch;
  if (!error) error = &scratch;
  if (!data.is_object()) {
    *error = "a font description must be a JSON object";
    return std::nullopt;
  }
  FontDescription desc;
  for (int s = 0; s < 4; ++s) {
    auto it = data.find(kStyleKeys[s]);
    if (it == data.end()) continue;
    FontFile file;
    if (!ParseFileSpec(*it, kStyleKeys[s], file, error)) return std::nullopt;
    desc.styles[s] = std::move(file);
  }
  // The regular face is required because Face ends its search there.
  if (!desc.styles[0]) {
    *error = "no \"regular\" face";
    return std::nullopt;
  }
  if (auto li = data.find("languageIndex"); li != data.end()) {
    if (!li->is_object()) {
      *error = "languageIndex must be an object";
      return std::nullopt;
    }
    for (const auto& [lang, index] : li->items()) {
      if (!index.is_number_integer() || index.get<int>() < 0) {
        *error = "languageIndex." + lang + " must be a whole number from 0";
        return std::nullopt;
      }
      desc.languageIndex[lang] = index.get<int>();
    }
  }
  if (auto fb = data.find("fallbacks"); fb != data.end()) {
    if (!fb->is_array()) {
      *error = "fallbacks must be a list of font names";
      return std::nullopt;
    }
    for (const auto& f : *fb) {
      if (!f.is_string() || !Resources::IsSafeName(StripFontsPrefix(f.get<std::string>()))) {
        *error = "fallbacks must hold font names";
        return std::nullopt;
      }
      desc.fallbacks.emplace_back(StripFontsPrefix(f.get<std::string>()));
    }
  }
  return desc;
}

// --- FontFace

FontFace::FontFace(TTF_Font* font, int pixels, bool syntheticBold, bool syntheticItalic)
    : font_(font), pixels_(pixels) {
  TTF_SetFontStyle(font_, (syntheticBold ? TTF_STYLE_BOLD : 0) | (syntheticItalic ? TTF_STYLE_ITALIC : 0));
  ascent_ = TTF_FontAscent(font_);
  lineSkip_ = TTF_FontLineSkip(font_);
  height_ = TTF_FontHeight(font_);
}

// The face owns the font handle given to the constructor, so no other face may share or close it.
FontFace::~FontFace() { TTF_CloseFont(font_); }

bool FontFace::HasGlyph(char32_t cp) const { return TTF_GlyphIsProvided32(font_, cp) != 0; }

int FontFace::Measure(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // Empty text and a failed measurement both count as width 0. The copy to std::string supplies
  // the closing zero byte that a string_view may lack.
  if (TTF_SizeUTF8(font_, std::string(utf8).c_str(), &w, &h) != 0) return 0;
  return w;
}

// --- FontCache

FontCache::FontCache(Resources& resources)
    : resources_(resources), systemDirs_{"/usr/share/fonts", "/usr/local/share/fonts"} {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) log::Error("SDL_ttf could not start: ", TTF_GetError());
}

FontCache::~FontCache() = default;

// Affects later loads; families already loaded keep the paths they found.
void FontCache::SetSystemFontDirs(std::vector<std::filesystem::path> dirs) { systemDirs_ = std::move(dirs); }

void FontCache::SetLanguage(std::string_view code) {
  if (code == language_) return;
  language_ = std::string(code);
  faces_.clear();  // collection faces may differ per language
  failedFaces_.clear();
}

// Tries the names in order, each in the data folder and then in the system folders, so the first
// name in a system folder wins over the second in the data folder.
std::optional<std::filesystem::path> FontCache::FindFontFile(const FontFile& desc) const {
  std::error_code ec;
  for (const std::string& file : desc.files) {
    std::filesystem::path local = resources_.root() / "Fonts" / file;
    if (std::filesystem::is_regular_file(local, ec)) return local;
    for (const auto& dir : systemDirs_) {
      std::filesystem::path p = dir / file;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
  }
  return std::nullopt;
}

const FontFamily* FontCache::Load(std::string_view rawName, int depth) {
  const std::string_view name = StripFontsPrefix(rawName);
  if (auto it = families_.find(name); it != families_.end()) return it->second.get();
  if (depth > kMaxFallbackDepth) {
    log::Error("Font ", name, ": fallbacks nested deeper than ", kMaxFallbackDepth);
    return nullptr;
  }
  auto& slot = families_[std::string(name)];  // null until it loads: failures are not retried
  if (!Resources::IsSafeName(name)) {
    log::Error("Refused font name \"", name, "\": it must stay inside the data folder");
    return nullptr;
  }
  const nlohmann::json* data = resources_.LoadJson("Fonts/" + std::string(name));
  if (!data) return nullptr;  // logged by Resources
  std::string error;
  auto desc = ParseFontDescription(*data, &error);
  if (!desc) {
    log::Error("Font ", name, ": ", error);
    return nullptr;
  }
  auto family = std::make_unique<FontFamily>();
  family->name_ = std::string(name);
  family->description_ = std::move(*desc);
  for (int s = 0; s < 4; ++s) {
    if (!family->description_.styles[s]) continue;
    family->paths_[s] = FindFontFile(*family->description_.styles[s]);
    if (!family->paths_[s]) {
      std::string tried;
      for (const auto& f : family->description_.styles[s]->files) tried += (tried.empty() ? "" : ", ") + f;
      if (s == 0) {
        log::Error("Font ", name, ": no file of its regular face is installed (", tried, ")");
        return nullptr;
      }
      log::Warning("Font ", name, ": no file of its ", kStyleKeys[s], " face is installed (", tried,
                   "); the regular face stands in");
    }
  }
  FontFamily* raw = family.get();
  // The family must be in families_ before its chain is built: when A falls back to B and B to A,
  // the inner Load then finds A. With the entry still null, B's chain would lack A.
  slot = std::move(family);
  BuildChain(*raw);
  (void)depth;
  return raw;
}

// Lists the family and its fallbacks depth first, each once. If A names B and C, and B names D,
// the chain is A, B, D, C. The seen set ends cycles, and a fallback that did not load is skipped.
// The walk follows descriptions, not other chains, so it does not matter that another chain may
// still be half built.
void FontCache::BuildChain(FontFamily& family) {
  std::set<const FontFamily*> seen;
  std::function<void(const FontFamily&, int)> walk = [&](const FontFamily& f, int depth) {
    if (!seen.insert(&f).second) return;
    family.chain_.push_back(&f);
    for (const std::string& fb : f.description_.fallbacks) {
      if (const FontFamily* next = Load(fb, depth + 1)) walk(*next, depth + 1);
    }
  };
  walk(family, 0);
}

const FontFamily* FontCache::Family(std::string_view rawName) {
  const std::string_view name = StripFontsPrefix(rawName.empty() ? kDefaultFont : rawName);
  if (auto it = byRequest_.find(name); it != byRequest_.end()) return it->second;
  const FontFamily* family = Load(name, 0);
  if (!family && name != kDefaultFont) {
    log::Warning("Font ", name, " is not available; using ", kDefaultFont);
    family = Load(kDefaultFont, 0);
  }
  // The outcome is kept under the requested name, even a replacement or null, so a missing font is
  // warned about once.
  byRequest_[std::string(name)] = family;
  return family;
}

FacePtr FontCache::Face(const FontFamily& family, FontStyle style, int pixels) {
  pixels = std::clamp(pixels, 1, kMaxPixels);
  const int want = static_cast<int>(style);
  const bool wantBold = want & 1, wantItalic = want & 2;
  // The closest real face, then synthesise what it lacks.
  int use = 0;
  // Bold italic tries 3, 2, 1, 0. If the family has just regular and bold, it uses 1 and
  // synthesises the slant; the regular style goes straight to 0.
  for (int candidate : {want, wantItalic ? 2 : -1, wantBold ? 1 : -1, 0}) {
    if (candidate >= 0 && family.paths_[candidate]) {
      use = candidate;
      break;
    }
  }
  const bool synthBold = wantBold && !(use & 1);
  const bool synthItalic = wantItalic && !(use & 2);
  const std::filesystem::path& path = *family.paths_[use];
  int index = family.description_.styles[use]->index;
  // A language entry overrides the index given with the file, whichever style was chosen.
  if (auto li = family.description_.languageIndex.find(language_); li != family.description_.languageIndex.end()) index = li->second;

  // The key holds what shapes the face, so families that share a file also share its open faces,
  // while two sizes stay apart.
  std::string key = path.string() + "#" + std::to_string(index) + "@" + std::to_string(pixels) +
                    (synthBold ? "b" : "") + (synthItalic ? "i" : "");
  if (auto it = faces_.find(key); it != faces_.end()) {
    it->second.lastUse = clock_;
    return it->second.face;
  }
  // A failed open is not tried or logged again until SetLanguage clears the list.
  if (failedFaces_.count(key)) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(path.string().c_str(), pixels, index);
  if (!font) {
    log::Error("Font ", family.name(), ": cannot open ", path.string(), " face ", index, ": ", TTF_GetError());
    failedFaces_[key] = true;
    return nullptr;
  }
  auto face = std::make_shared<FontFace>(font, pixels, synthBold, synthItalic);
  faces_[key] = Entry{face, clock_};
  return face;
}

// Returns the first face in the chain that has the character. When none has it, the first face
// that opened is returned, so the caller still gets something to draw with; null means that no
// face opened.
FacePtr FontCache::FaceFor(const FontFamily& family, FontStyle style, int pixels, char32_t cp) {
  FacePtr first;
  for (const FontFamily* f : family.chain()) {
    FacePtr face = Face(*f, style, pixels);
    if (!face) continue;
    if (face->HasGlyph(cp)) return face;
    if (!first) first = face;
  }
  return first;
}

void FontCache::Trim() {
  ++clock_;
  if (faces_.size() <= kFaceBudget) return;
  for (auto it = faces_.begin(); it != faces_.end();) {
    // With the clock now at 11, a face last used at 10 stays and one from 9 is dropped, closing
    // once nobody else holds it. The budget is no hard limit: more than 24 stay open when all were
    // used since the last call.
    if (it->second.lastUse + 1 < clock_) it = faces_.erase(it);
    else ++it;
  }
}

}  // namespace eng
