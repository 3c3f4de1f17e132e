// Font descriptions and the font cache: parsing errors, the shipped fonts, per-glyph fallback,
// missing and unsafe names, fallback cycles, collection faces per language.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/font_cache.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Gives an empty string for a null face or a face without a family name, so a failed lookup shows
// up as a readable mismatch instead of a crash. Returning std::string also makes EXPECT_EQ compare
// text, not pointers.
std::string FamilyName(const eng::FacePtr& face) {
  const char* name = face ? TTF_FontFaceFamilyName(face->ttf()) : nullptr;
  return name ? name : "";
}

// Each description has one defect, and the message must contain a word that points to it. A plain
// failure would not be enough, since a description could be refused for some other reason.
TEST(FontDescription, RejectsUnusableDescriptions) {
  struct Case {
    const char* json;
    const char* error;  // part of the message
  };
  // The cases go from the whole document through the regular style's file and index to the
  // optional parts. Those optional parts are checked even when the regular style is fine: a bad
  // bold entry or fallback refuses the whole description.
  const Case cases[] = {
      {R"([])", "JSON object"},
      {R"({})", "regular"},
      {R"({"regular": "x.ttf"})", "object"},
      {R"({"regular": {}})", "file"},
      {R"({"regular": {"file": 3}})", "text"},
      {R"({"regular": {"file": []}})", "empty"},
      {R"({"regular": {"file": "../etc/x.ttf"}})", "inside"},
      {R"({"regular": {"file": "/usr/share/fonts/x.ttf"}})", "inside"},
      {R"({"regular": {"file": "x.ttf", "index": -1}})", "index"},
      {R"({"regular": {"file": "x.ttf"}, "bold": {"file": ["ok.ttf", 1]}})", "bold"},
      {R"({"regular": {"file": "x.ttf"}, "fallbacks": "Other"})", "fallbacks"},
      {R"({"regular": {"file": "x.ttf"}, "fallbacks": ["../Other"]})", "fallbacks"},
      {R"({"regular": {"file": "x.ttf"}, "languageIndex": {"kr": "one"}})", "languageIndex"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left by the previous case cannot satisfy this
    // one.
    std::string error;
    EXPECT_FALSE(eng::ParseFontDescription(json::parse(c.json), &error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
  }
  std::string error;
  // A file may be one text or a list of candidates, as here, and an unknown key such as "comment"
  // does not cause a refusal.
  auto ok = eng::ParseFontDescription(json::parse(R"({"regular": {"file": ["a.ttf", "b/c.ttf"], "index": 2},
      "languageIndex": {"kr": 1}, "fallbacks": ["Fonts/Other"], "comment": "ignored"})"), &error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->styles[0]->files, (std::vector<std::string>{"a.ttf", "b/c.ttf"}));
  EXPECT_EQ(ok->styles[0]->index, 2);
  // Only the regular style was given, so the second slot stays unset.
  EXPECT_FALSE(ok->styles[1]);
  // The leading "Fonts/" is dropped from fallback names, so "Fonts/Other" and "Other" mean the
  // same family.
  EXPECT_EQ(ok->fallbacks, (std::vector<std::string>{"Other"}));
  EXPECT_EQ(ok->languageIndex.at("kr"), 1);
}

// Each test gets a new instance, so neither a chosen language nor open faces carry over. The
// resources must be declared before the font cache, which is constructed from them.
class ShippedFonts : public ::testing::Test {
 protected:
  eng::Resources resources{CASEWORK_DATA_DIR};
  eng::FontCache fonts{resources};
};

TEST_F(ShippedFonts, AllLoadWithTheirStyles) {
  // Roboto-Regular is asked for with and without the folder prefix, and both spellings must load.
  for (const char* name : {"Default", "Roboto-Regular", "Fonts/Roboto-Regular", "NotoSansCJK", "DejaVuSans"}) {
    eng::log::Capture log;
    const eng::FontFamily* f = fonts.Family(name);
    ASSERT_TRUE(f) << name;
    EXPECT_EQ(log.Count(eng::log::Level::Warning) + log.Count(eng::log::Level::Error), 0) << name << log.text();
    // Goes through the style values 0 to 3 by cast; each must give a face in every family.
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(fonts.Face(*f, static_cast<eng::FontStyle>(s), 24)) << name << s;
  }
  EXPECT_EQ(FamilyName(fonts.Face(*fonts.Family("Roboto-Regular"), eng::FontStyle::Bold, 24)), "Roboto");
}

TEST_F(ShippedFonts, FallsBackPerCharacterToAFaceThatHasIt) {
  const eng::FontFamily* f = fonts.Family("Default");
  ASSERT_TRUE(f);
  struct Case {
    char32_t cp;
    const char* family;
  };
  // Latin, accented and Cyrillic letters stay in the first font, Hangul, kana and Han characters
  // come from the CJK collection, and the chess king from DejaVu Sans. No language is set in this
  // test, so even the Hangul syllable comes from the Japanese face.
  const Case cases[] = {{U'A', "Roboto"}, {U'Ж', "Roboto"}, {U'é', "Roboto"},
                        {U'한', "Noto Sans CJK JP"}, {U'か', "Noto Sans CJK JP"}, {U'钥', "Noto Sans CJK JP"},
                        {U'♔', "DejaVu Sans"}};
  for (const Case& c : cases) {
    const eng::FacePtr face = fonts.FaceFor(*f, eng::FontStyle::Regular, 24, c.cp);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->HasGlyph(c.cp));
    EXPECT_EQ(FamilyName(face), c.family) << static_cast<uint32_t>(c.cp);
  }
  // A character no font has comes back in the family's own face (it shows as a box).
  EXPECT_EQ(FamilyName(fonts.FaceFor(*f, eng::FontStyle::Regular, 24, 0x10FFFD)), "Roboto");
}

TEST_F(ShippedFonts, LanguagePicksTheCollectionFace) {
  const eng::FontFamily* cjk = fonts.Family("NotoSansCJK");
  ASSERT_TRUE(cjk);
  struct Case {
    const char* lang;
    const char* family;
  };
  const Case cases[] = {{"en", "Noto Sans CJK JP"}, {"jp", "Noto Sans CJK JP"}, {"kr", "Noto Sans CJK KR"},
                        {"zh", "Noto Sans CJK SC"}};
  for (const Case& c : cases) {
    // The family pointer is fetched once and the same sizes are asked for in every round, so a
    // face kept from the previous language would be caught here.
    fonts.SetLanguage(c.lang);
    EXPECT_EQ(FamilyName(fonts.Face(*cjk, eng::FontStyle::Regular, 20)), c.family) << c.lang;
    EXPECT_EQ(FamilyName(fonts.Face(*cjk, eng::FontStyle::Bold, 20)), c.family) << c.lang;
  }
}

TEST_F(ShippedFonts, MissingOrUnsafeNamesUseTheDefaultAndWarnOnce) {
  eng::log::Capture log;
  // Serves as the reference: the bad names below must return this very family object, not just an
  // equal one.
  const eng::FontFamily* def = fonts.Family("Default");
  EXPECT_EQ(fonts.Family("NoSuchFont"), def);
  EXPECT_EQ(fonts.Family("NoSuchFont"), def);
  // Counted before the path-like name is asked for, so that whatever is logged for that name
  // cannot disturb the count of one for two identical requests.
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 1) << log.text();
  EXPECT_EQ(fonts.Family("../../etc/passwd"), def);
  EXPECT_TRUE(log.Contains("Refused")) << log.text();
  EXPECT_EQ(fonts.Family(""), def);
}

TEST_F(ShippedFonts, FacesAreSharedAndTrimmedWhenUnused) {
  const eng::FontFamily* f = fonts.Family("Default");
  // Compares the face pointers: the same family, style and size must share one open face.
  EXPECT_EQ(fonts.Face(*f, eng::FontStyle::Regular, 30), fonts.Face(*f, eng::FontStyle::Regular, 30));
  eng::FacePtr held = fonts.Face(*f, eng::FontStyle::Regular, 31);
  // Opens 40 sizes, 40 to 79, and drops each returned pointer at once, so these faces are left
  // with no user outside the cache.
  for (int px = 40; px < 80; ++px) fonts.Face(*f, eng::FontStyle::Regular, px);
  const size_t before = fonts.openFaces();
  fonts.Trim();
  // The count is compared only after the second call, so the test does not demand that one Trim
  // alone closes the unused faces.
  fonts.Trim();
  EXPECT_LT(fonts.openFaces(), before);
  // A face still held elsewhere stays usable.
  EXPECT_GT(held->Measure("abc"), 0);
}

// Fonts in a data folder of their own.
class OwnFonts : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's folder. Tests
  // within one process reuse the path, which works because TearDown deletes it each time.
  fs::path root = fs::temp_directory_path() / ("casework_fonts_" + std::to_string(::getpid()));
  // Write relies on this folder, as opening an ofstream does not create missing directories.
  void SetUp() override { fs::create_directories(root / "Fonts"); }
  void TearDown() override { fs::remove_all(root); }
  // The stream is a temporary, so the file is flushed and closed by the end of the statement and
  // can be read straight away. A failed write is silent and would show only as a font that cannot
  // be found.
  void Write(const std::string& name, const json& j) { std::ofstream(root / "Fonts" / (name + ".json")) << j.dump(); }
};

TEST_F(OwnFonts, FallbackCyclesEndAndMissingFilesAreReported) {
  const json dejavu = {{"file", "truetype/dejavu/DejaVuSans.ttf"}};
  Write("A", {{"regular", dejavu}, {"fallbacks", {"B"}}});
  // B names both A and itself, giving a cycle of two and a cycle of one. The chain of A must still
  // come out as just A and B.
  Write("B", {{"regular", dejavu}, {"fallbacks", {"A", "B"}}});
  Write("Gone", {{"regular", {{"file", "nowhere/none.ttf"}}}});
  Write("NoBold", {{"regular", dejavu}, {"bold", {{"file", "nowhere/bold.ttf"}}}});
  eng::Resources resources(root);
  eng::FontCache fonts(resources);
  eng::log::Capture log;
  const eng::FontFamily* a = fonts.Family("A");
  ASSERT_TRUE(a);
  // Stops the test on a wrong length, because the next line indexes the chain.
  ASSERT_EQ(a->chain().size(), 2u);
  EXPECT_EQ(a->chain()[1]->name(), "B");
  EXPECT_EQ(fonts.Family("Gone"), nullptr);  // and no Default in this folder
  EXPECT_TRUE(log.Contains("none.ttf")) << log.text();
  const eng::FontFamily* noBold = fonts.Family("NoBold");
  ASSERT_TRUE(noBold);
  // Checked before any bold face is requested: the missing file is already reported when the
  // family loads, yet the family remains usable.
  EXPECT_TRUE(log.Contains("bold.ttf")) << log.text();
  // The regular face stands in, made bold.
  const eng::FacePtr bold = fonts.Face(*noBold, eng::FontStyle::Bold, 20);
  ASSERT_TRUE(bold);
  // The style is a set of bits, so only the bold one is tested.
  EXPECT_TRUE(TTF_GetFontStyle(bold->ttf()) & TTF_STYLE_BOLD);
}

TEST_F(OwnFonts, AFontFileInTheDataFolderComesFirst) {
  // The same relative path as the system's DejaVu Sans, holding another font.
  fs::create_directories(root / "Fonts/truetype/dejavu");
  // The monospaced font is stored under the other font's file name, so the family name read from
  // the opened face tells which of the two files was used.
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", root / "Fonts/truetype/dejavu/DejaVuSans.ttf");
  Write("Local", {{"regular", {{"file", "truetype/dejavu/DejaVuSans.ttf"}}}});
  eng::Resources resources(root);
  eng::FontCache fonts(resources);
  const eng::FontFamily* f = fonts.Family("Local");
  ASSERT_TRUE(f);
  // "DejaVu Sans" here would mean that the system's file had won.
  EXPECT_EQ(FamilyName(fonts.Face(*f, eng::FontStyle::Regular, 20)), "DejaVu Sans Mono");
}

}  // namespace
