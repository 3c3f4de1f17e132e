// The presenter's prefab: its parts, enough choice slots for the longest menu, the catcher under
// everything else, and text that fits its box in every language.
#include "tests/game/dialogue/presenter_fixture.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/render/font_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "game/localization/dialogue_parser.h"
#include "game/localization/data_text.h"
#include "game/localization/languages.h"

namespace presentertest {
namespace {

// Every text of every dialogue file shipped for `lang`: lines (with shouts) and choices.
struct ShippedTexts {
  // Lines and choices are kept apart because they are measured in different places: lines in the
  // dialog box, choices in an option slot.
  std::vector<std::string> lines, choices;
  size_t longestMenu = 0;
};

// Collects the texts by walking one language folder and parsing each file whose name ends in
// "_dialogs.json". A file that cannot be read or parsed adds nothing to the result, and the walk
// goes on.
ShippedTexts ReadShipped(const std::string& lang) {
  ShippedTexts out;
  const fs::path folder = fs::path(CASEWORK_DATA_DIR) / lang;
  // The iterator throws when the folder does not exist, so each language code passed in needs a
  // folder of its own.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with("_dialogs.json")) continue;
    auto text = game::ReadDataText(entry.path());
    if (!text) continue;
    auto parsed = game::ParseAllDialogs(*text);
    if (!parsed.script) continue;
    for (const auto& s : parsed.script->shouts)
      for (const auto& l : s.lines) out.lines.push_back(l->value.value_or(""));
    for (const auto& dlg : parsed.script->dialogs)
      for (const auto& l : dlg.lines) out.lines.push_back(l->value.value_or(""));
    for (const auto& m : parsed.script->optionDialogs) {
      // The size counts every choice a menu defines. A showing may leave some out, so this is the
      // most slots the menu can need.
      out.longestMenu = std::max(out.longestMenu, m.optionLines.size());
      for (const auto& o : m.optionLines) out.choices.push_back(o->value.value_or(""));
    }
  }
  return out;
}

// Long lines in each writing system, longer than any line a conversation needs.
const char* const kLongLines[] = {
    "I have looked everywhere in this house, under the carpets, behind the curtains and even inside the old "
    "piano, and I still cannot understand where the dog could have gone without anybody noticing it at all.",
    "Я обыскал весь этот дом, заглянул под ковры, за шторы и даже в старое пианино, и до сих пор не понимаю, "
    "куда могла деться собака так, что никто этого не заметил.",
    "この家の中はすべて探しました。じゅうたんの下も、カーテンの後ろも、古いピアノの中まで見ましたが、"
    "誰にも気づかれずに犬がどこへ行ったのか、まだわかりません。",
    "这栋房子我已经到处找遍了，地毯下面、窗帘后面，甚至旧钢琴里面都看过了，可我还是不明白那只狗怎么会在"
    "没有任何人注意到的情况下不见了。",
    "이 집 안을 구석구석 다 찾아봤어요. 카펫 밑도, 커튼 뒤도, 심지어 오래된 피아노 안까지 봤는데, 아무도 모르게 "
    "개가 어디로 사라졌는지 아직도 모르겠어요.",
};

// One long question for each writing system in kLongLines. They are measured in a choice slot,
// which has its own size.
const char* const kLongChoices[] = {
    "Could you tell me once more where you were on the night the fire started?",
    "Не могли бы вы ещё раз сказать, где вы были в ночь пожара?",
    "火事が起きた夜、どこにいたのかもう一度教えてもらえますか？",
    "你能再告诉我一次，火灾发生那天晚上你在哪里吗？",
    "불이 난 날 밤에 어디에 있었는지 다시 한 번 말해 줄 수 있어요?",
};

TEST_F(PresenterTest, ThePrefabHasEveryPartAndEnoughChoiceSlots) {
  // The capture starts before Make so that errors logged while the prefab is being built are
  // counted.
  eng::log::Capture log;
  Make();
  EXPECT_EQ(log.Count(eng::log::Level::Error), 0) << log.text();
  ASSERT_NE(d->dialogText, nullptr);
  EXPECT_EQ(d->directText, d->dialogText);
  ASSERT_TRUE(d->panelDialog && d->panelOptions && d->panelEmpty && d->optionsBackdrop);
  EXPECT_EQ(d->gameObject().name, game::DialogController::kObjectName);
  // Idle at creation: nothing shows and nothing catches taps.
  EXPECT_FALSE(CatcherUp());
  EXPECT_FALSE(d->panelDialog->activeSelf());
  EXPECT_FALSE(d->panelOptions->activeSelf());

  size_t longest = 6;  // the War medic's menu offers six choices
  for (std::string_view lang : game::kLanguageCodes) {
    longest = std::max(longest, ReadShipped(std::string(lang)).longestMenu);
  }
  // Slots must cover the longest menu in any language, and at least six even if the shipped files
  // hold shorter ones.
  EXPECT_GE(d->options.size(), longest);
  // The longest menu fits on the canvas above its bottom edge.
  d->ShowOptions("big");
  // Starts far below the canvas so that the first slot always replaces it.
  float top = -1e9f;
  for (game::DialogOption* slot : d->VisibleOptions()) {
    const eng::GameObject& o = slot->gameObject();
    // WorldPosition is the centre of a slot, so half the height gives its edges: a centre at 100
    // with a height of 40 spans 80 to 120. The canvas has its origin in the middle, hence the
    // limits of plus and minus half its height.
    top = std::max(top, o.WorldPosition().y + o.transform.size.y / 2);
    EXPECT_GE(o.WorldPosition().y - o.transform.size.y / 2, -eng::kCanvasHeight / 2);
  }
  EXPECT_LE(top, eng::kCanvasHeight / 2);
}

TEST_F(PresenterTest, TheCatcherCoversTheCanvasUnderTheBoxAndTheChoices) {
  Make();
  d->ShowOptions("menu");
  const eng::GameObject& catcher = *d->panelEmpty;
  EXPECT_GE(catcher.transform.size.x, eng::kCanvasWidth);
  EXPECT_GE(catcher.transform.size.y, eng::kCanvasHeight);
  // A tap on a choice reaches the choice; a tap on bare canvas reaches the catcher.
  const eng::Viewport v = engine_->viewport();
  const eng::Vec2 onChoice = v.CanvasToScreen(Choice(0).gameObject().WorldPosition());
  // Canvas coordinates count from the centre, so this point lies in the upper part, where neither
  // a choice nor the box may cover the catcher.
  const eng::Vec2 onBareCanvas = v.CanvasToScreen({0, 400});
  auto& events = engine_->events();
  eng::GameObject* hit = events.ObjectUnder(engine_->world(), onChoice, v, engine_->camera());
  ASSERT_NE(hit, nullptr);
  // The topmost object may be the slot itself or a direct child of it; either counts as hitting
  // the choice.
  EXPECT_TRUE(hit == &Choice(0).gameObject() || hit->parent() == &Choice(0).gameObject()) << hit->Path();
  EXPECT_EQ(events.ObjectUnder(engine_->world(), onBareCanvas, v, engine_->camera()), d->panelEmpty);
}

TEST_F(PresenterTest, TextFitsItsBoxInEveryLanguage) {
  Make();
  // Layout needs the renderer's font cache, so nothing can be measured without a renderer.
  ASSERT_NE(engine_->renderer(), nullptr);
  eng::FontCache& fonts = engine_->renderer()->fonts();
  eng::Text& box = *d->dialogText;
  eng::Text& choice = *d->options.at(0)->text();
  // Lines are shown in bold, so they are measured in bold.
  box.bold = true;
  // Puts the text into the real component and lays it out there, so the component's own size and
  // font settings apply. The width is checked as well as the fits flag, with half a unit of slack:
  // a box 900 wide accepts up to 900.5.
  auto fits = [&](eng::Text& t, const std::string& text, const std::string& lang) {
    t.text = text;
    const eng::TextLayoutResult layout = t.Layout(fonts);
    EXPECT_TRUE(layout.fits) << lang << ": \"" << text << "\" at " << layout.pixelSize << " px";
    EXPECT_LE(layout.width, t.gameObject().transform.size.x + 0.5f) << lang << ": " << text;
  };
  for (std::string_view code : game::kLanguageCodes) {
    const std::string lang(code);
    // The language has to be set before measuring, because it affects the fonts the layout uses.
    fonts.SetLanguage(lang);
    const ShippedTexts shipped = ReadShipped(lang);
    for (const std::string& line : shipped.lines) fits(box, line, lang);
    for (const std::string& c : shipped.choices) fits(choice, c, lang);
  }
  for (const char* line : kLongLines) fits(box, line, "long");
  // Shouts add italic to the bold already set, so the same lines are measured again in that style.
  // The choice text is a separate component and keeps its own style.
  box.italic = true;  // shouts
  for (const char* line : kLongLines) fits(box, line, "long shout");
  for (const char* c : kLongChoices) fits(choice, c, "long choice");
}

}  // namespace
}  // namespace presentertest
