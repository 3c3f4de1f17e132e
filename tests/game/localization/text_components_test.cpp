// The UI text components: when each acts, and what it changes in which language.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/localization/text_components.h"
#include "tests/game/localization/localization_test_support.h"

namespace game {
namespace {

using nlohmann::json;

// Builds objects from JSON in a World and checks what the localization components do to their
// eng::Text. Timing is the main point: upper-casing and styling are done by the time Instantiate
// returns, while LocalizedText and TapClickText write their text on the first Update. The stored
// and system languages therefore have to be set before Build, and each test decides whether to run
// an Update.
class TextComponentsTest : public testing::LocalizationTest {
 protected:
  // A label built from data with the given extra components, and a child label "Title".
  eng::GameObject& Build(json components) {
    // Bold and italic both start on, so a component that clears either of them leaves a visible
    // trace.
    json text = {{"type", "Text"}, {"text", "hello"}, {"bold", true}, {"italic", true}};
    // Puts the label ahead of the components under test. The array was passed by value, so the
    // caller's copy is not changed.
    components.insert(components.begin(), text);
    // json::array is spelled out because nlohmann reads a braced list of name and value pairs as
    // an object.
    json data = {{"name", "Label"},
                 {"layer", "ui"},
                 {"components", components},
                 {"children", json::array({{{"name", "Title"}, {"components", json::array({text})}}})}};
    eng::GameObject* object = world.Instantiate(data, nullptr, "test");
    // A fatal ASSERT would not compile here, since this function returns a reference.
    EXPECT_NE(object, nullptr);
    return *object;
  }
  static eng::Text& Label(eng::GameObject& o) { return *o.GetComponent<eng::Text>(); }

  eng::World world;
};

// The build turns "hello" into "HELLO"; the first Update then writes the localized "Hello", which
// is not upper-cased again.
TEST_F(TextComponentsTest, UpperCaseActsOnTheBuiltTextBeforeLocalization) {
  stored = "en";
  auto& o = Build(json::array({{{"type", "ToUpperCase"}}, {{"type", "LocalizedText"}, {"key", "greeting"}}}));
  EXPECT_EQ(Label(o).text, "HELLO");
  world.Update();
  EXPECT_EQ(Label(o).text, "Hello");
}

TEST_F(TextComponentsTest, TapClickTextShowsTapContinueOnItsFirstFrame) {
  stored = "en";
  auto& o = Build(json::array({{{"type", "TapClickText"}}}));
  // Still the text from the data: the component has not acted during the build.
  EXPECT_EQ(Label(o).text, "hello");
  world.Update();
  EXPECT_EQ(Label(o).text, "Tap to continue");
}

TEST_F(TextComponentsTest, AMissingKeyShowsNotFound) {
  stored = "en";
  auto& o = Build(json::array({{{"type", "LocalizedText"}, {"key", "no.such"}}}));
  world.Update();
  EXPECT_EQ(Label(o).text, "Not found: no.such");
}

struct StyleCase {
  const char* lang;  // stored language; nullptr: none stored (a Russian system)
  json component;
  const char* font;  // "" for the default font
  bool bold, italic;
  eng::TextAlignment alignment;
  // The default lets the cases that do not concern the child leave this out.
  bool titleBold = false;  // the child "Title" made bold (LocalizedFont)
};

class TextStyleTest : public TextComponentsTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TextStyleTest, Styles) {
  const auto& c = GetParam();
  // Russian is the system language in every case, so the ones without a stored language show that
  // the system alone does not switch Russian styling on.
  system = {"ru_RU"};
  if (c.lang) stored = c.lang;
  // No Update follows, so the styling must be complete once the object is built.
  auto& o = Build(json::array({c.component}));
  const eng::Text& t = Label(o);
  EXPECT_EQ(t.font, *c.font ? std::string(c.font) : std::string(eng::FontCache::kDefaultFont));
  EXPECT_EQ(t.bold, c.bold);
  EXPECT_EQ(t.italic, c.italic);
  EXPECT_EQ(t.alignment, c.alignment);
  const eng::Text& title = *o.Find("Title")->GetComponent<eng::Text>();
  // The child starts bold and italic like its parent, so bold alone proves nothing; italic must
  // also have been cleared.
  EXPECT_EQ(title.bold && !title.italic, c.titleBold);
}

const json kBold = {{"type", "LocalizedBold"}};
const json kAlign = {{"type", "LocalizedAlign"}};
const json kRussianFont = {{"type", "OverrideRussianFont"}, {"bold", true}, {"italic", false}};
// Its flags are the reverse of those for the Russian font, so swapped or ignored flags would show
// in the results.
const json kSpecialFont = {{"type", "LocalizedSpecialFont"}, {"bold", false}, {"italic", true}};
// Here "text" is the name of the child object to restyle, not words to display.
const json kFont = {{"type", "LocalizedFont"}, {"text", "Title"}};
constexpr auto kLeft = eng::TextAlignment::UpperLeft;
constexpr const char* kRoboto = "Fonts/Roboto-Regular";

// Each component acts only in its own languages and otherwise leaves the label as built.
// LocalizedBold clears both styles for kr, zh and jp, LocalizedAlign moves ar to the right, and
// the two font overrides answer to ru and vi respectively.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextStyleTest,
    ::testing::Values(StyleCase{"kr", kBold, "", false, false, kLeft}, StyleCase{"zh", kBold, "", false, false, kLeft},
                      StyleCase{"jp", kBold, "", false, false, kLeft}, StyleCase{"en", kBold, "", true, true, kLeft},
                      StyleCase{"ru", kBold, "", true, true, kLeft},
                      StyleCase{"ru", kRussianFont, kRoboto, true, false, kLeft},
                      StyleCase{"en", kRussianFont, "", true, true, kLeft},
                      StyleCase{"vi", kRussianFont, "", true, true, kLeft},
                      StyleCase{"vi", kSpecialFont, kRoboto, false, true, kLeft},
                      StyleCase{"ru", kSpecialFont, "", true, true, kLeft},
                      StyleCase{"ar", kAlign, "", true, true, eng::TextAlignment::MiddleRight},
                      StyleCase{"en", kAlign, "", true, true, kLeft},
                      StyleCase{"ru", kFont, "", true, true, kLeft, true},
                      StyleCase{"en", kFont, "", true, true, kLeft, false},
                      // Russian system, nothing stored: the Russian styling waits for a stored language.
                      StyleCase{nullptr, kRussianFont, "", true, true, kLeft},
                      StyleCase{nullptr, kFont, "", true, true, kLeft, false}));

TEST_F(TextComponentsTest, AComponentWithoutALabelOnlyWarns) {
  // Russian is stored so that the font override has a reason to look for its label.
  stored = "ru";
  eng::log::Capture log;
  json data = {{"name", "Bare"},
               {"components",
                json::array({{{"type", "ToUpperCase"}}, {{"type", "OverrideRussianFont"}}, {{"type", "LocalizedText"}}})}};
  ASSERT_NE(world.Instantiate(data, nullptr, "test"), nullptr);
  // LocalizedText acts only in an Update, so without this call its warning would be missing from
  // the three.
  world.Update();
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 3) << log.text();
}

}  // namespace
}  // namespace game
