#pragma once
// Fonts by name. data/Fonts/<Name>.json names the files of each style and the fonts to fall
// back on, character by character, when the font lacks a glyph:
//
//   {
//     "regular":    {"file": ["truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"], "index": 0},
//     "bold":       {"file": "truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"},
//     "italic":     {"file": "..."},
//     "boldItalic": {"file": "..."},
//     "languageIndex": {"kr": 1, "zh": 2},
//     "fallbacks":  ["NotoSansCJK", "DejaVuSans"]
//   }
//
// "file" is a relative path, or a list of them tried in order; each is looked up in data/Fonts/
// first, then in the system font folders. Like resource names, a path may not climb out ("..")
// or be absolute. "index" picks the face of a collection (.ttc); "languageIndex" overrides it
// for the current language (SetLanguage), so Han characters take the forms of that language.
// A missing style is made from the regular face (synthetic bold or slant).
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct _TTF_Font;

namespace eng {

class Resources;

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
inline FontStyle MakeFontStyle(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

struct FontFile {
  std::vector<std::string> files;  // alternatives, first found wins
  int index = 0;
};

// A parsed font description; `styles` indexed by FontStyle.
struct FontDescription {
  std::array<std::optional<FontFile>, 4> styles;
  std::map<std::string, int, std::less<>> languageIndex;
  std::vector<std::string> fallbacks;
};

// Parses a font description. nullopt with `error` set when it is unusable (no regular face,
// wrong types, unsafe paths).
std::optional<FontDescription> ParseFontDescription(const nlohmann::json& data, std::string* error);

// One opened face at one pixel size (the em size, as SDL_ttf counts it at 72 dpi).
class FontFace {
 public:
  FontFace(_TTF_Font* font, int pixels, bool syntheticBold, bool syntheticItalic);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  _TTF_Font* ttf() const { return font_; }
  int pixels() const { return pixels_; }
  int ascent() const { return ascent_; }
  int lineSkip() const { return lineSkip_; }
  int height() const { return height_; }
  bool HasGlyph(char32_t cp) const;
  // Advance width of a UTF-8 string, as rendering will place it.
  int Measure(std::string_view utf8) const;

 private:
  _TTF_Font* font_;
  int pixels_;
  int ascent_ = 0, lineSkip_ = 0, height_ = 0;
};

using FacePtr = std::shared_ptr<FontFace>;

class FontFamily {
 public:
  const std::string& name() const { return name_; }
  // This family, then its fallbacks (depth first, each once).
  const std::vector<const FontFamily*>& chain() const { return chain_; }

 private:
  friend class FontCache;
  std::string name_;
  FontDescription description_;
  std::array<std::optional<std::filesystem::path>, 4> paths_;  // resolved per style
  std::vector<const FontFamily*> chain_;
};

class FontCache {
 public:
  explicit FontCache(Resources& resources);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  static constexpr std::string_view kDefaultFont = "Default";

  // Folders searched after data/Fonts/ (default: /usr/share/fonts, /usr/local/share/fonts).
  void SetSystemFontDirs(std::vector<std::filesystem::path> dirs);
  // Language code ("kr", "zh", ...) that picks collection faces by "languageIndex".
  void SetLanguage(std::string_view code);
  const std::string& language() const { return language_; }

  // The family named `name` ("Roboto-Regular" or "Fonts/Roboto-Regular"). A font that cannot
  // load is replaced by "Default", with one warning per name; nullptr when that fails too.
  const FontFamily* Family(std::string_view name);
  // The family's face in `style` at `pixels`; nullptr when its file cannot be opened.
  FacePtr Face(const FontFamily& family, FontStyle style, int pixels);
  // The first face along the family's chain that has `cp`; the family's own face when none does.
  FacePtr FaceFor(const FontFamily& family, FontStyle style, int pixels, char32_t cp);

  // Lets go of faces unused since the previous Trim once more than a few are open.
  void Trim();
  size_t openFaces() const { return faces_.size(); }

 private:
  struct Entry {
    FacePtr face;
    uint64_t lastUse = 0;
  };
  const FontFamily* Load(std::string_view name, int depth);
  void BuildChain(FontFamily& family);
  std::optional<std::filesystem::path> FindFontFile(const FontFile& desc) const;

  Resources& resources_;
  std::vector<std::filesystem::path> systemDirs_;
  std::string language_;
  std::map<std::string, std::unique_ptr<FontFamily>, std::less<>> families_;
  std::map<std::string, const FontFamily*, std::less<>> byRequest_;  // requested name -> family used
  std::map<std::string, Entry, std::less<>> faces_;
  std::map<std::string, bool, std::less<>> failedFaces_;
  uint64_t clock_ = 0;
};

}  // namespace eng
