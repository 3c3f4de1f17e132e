// Loading a mission's dialogue script through the localization manager: lookups, clones, the
// English voice copy and what a missing or broken file leaves behind.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/localization/localization_manager.h"
#include "tests/game/localization/localization_test_support.h"

namespace game {
namespace {

class DialogueLoadingTest : public testing::LocalizationTest {
 protected:
  void SetUp() override { Configure(testing::FixtureRoot("dialogue/scripts")); }

  LocalizationManager& Load(const char* lang, const char* mission = "Test") {
    stored = lang;
    return LocalizationManager::Reload(mission);
  }
};

TEST_F(DialogueLoadingTest, LooksUpByExactKey) {
  auto& m = Load("en");
  ASSERT_TRUE(m.GetDialog("intro"));
  EXPECT_EQ(m.GetDialog("intro")->color, "#FF8800");
  EXPECT_TRUE(m.GetShout("does.not.work"));
  EXPECT_TRUE(m.GetOptionDialog("menu"));
  for (const char* miss : {"Intro", "intro ", "", "does.not"}) {
    EXPECT_FALSE(m.GetDialog(miss)) << miss;
    EXPECT_FALSE(m.GetShout(miss)) << miss;
    EXPECT_FALSE(m.GetOptionDialog(miss)) << miss;
  }
}

TEST_F(DialogueLoadingTest, DialogsAndShoutsTakeTheLastOfEqualKeysMenusTheFirst) {
  auto& m = Load("en");
  EXPECT_EQ(m.GetDialog("dup.dialog")->lines.at(0)->value, "second");
  EXPECT_EQ(m.GetShout("dup")->lines.at(0)->value, "second");
  EXPECT_EQ(m.GetOptionDialog("menu")->optionLines.at(0)->value, "Ask");
}

TEST_F(DialogueLoadingTest, ClonesNeverChangeTheScript) {
  auto& m = Load("en");
  auto d = m.GetDialog("talk");
  ASSERT_EQ(d->lines.size(), 3u);
  d->lines.erase(d->lines.begin() + 1);
  d->key = "changed";
  EXPECT_EQ(m.GetDialog("talk")->lines.size(), 3u);
  auto o = m.GetOptionDialog("menu");
  o->optionLines.clear();
  EXPECT_EQ(m.GetOptionDialog("menu")->optionLines.size(), 2u);
  // The clone shares the line records themselves.
  EXPECT_EQ(m.GetDialog("talk")->lines[0].get(), m.GetDialog("talk")->lines[0].get());
}

TEST_F(DialogueLoadingTest, AShoutIsTheRecordItselfAndOutlivesAReload) {
  auto& m = Load("en");
  auto a = m.GetShout("does.not.work");
  EXPECT_EQ(a.get(), m.GetShout("does.not.work").get());
  Load("en");
  EXPECT_EQ(a->lines.at(0)->value, "That does not work.");
}

TEST_F(DialogueLoadingTest, OtherLanguagesTakeTheEnglishVoicesLineByLine) {
  eng::log::Capture log;
  auto& m = Load("es");
  auto s = m.GetShout("does.not.work");
  ASSERT_EQ(s->lines.size(), 2u);
  EXPECT_EQ(s->lines[0]->value, "Eso no funciona.");
  EXPECT_EQ(s->lines[0]->voices, (std::vector<std::string>{"dnw_1", "dnw_2"}));
  EXPECT_EQ(s->lines[1]->voices, (std::vector<std::string>{"dnw_3"}));
  EXPECT_EQ(m.GetShout("view.item.rope")->lines.at(0)->voices, (std::vector<std::string>{"rope_1"}));
  auto talk = m.GetDialog("talk");
  EXPECT_EQ(talk->lines.at(0)->voices, (std::vector<std::string>{"t1"}));
  EXPECT_EQ(talk->lines.at(1)->voices, (std::vector<std::string>{"t2"}));
  // Lines English does not have stay without voices, and the mismatch is reported once.
  auto intro = m.GetDialog("intro");
  EXPECT_EQ(intro->lines.at(0)->voices, (std::vector<std::string>{"intro_1"}));
  EXPECT_TRUE(intro->lines.at(1)->voices.empty());
  EXPECT_TRUE(m.GetShout("solo.es")->lines.at(0)->voices.empty());
  EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << log.text();
  EXPECT_TRUE(log.Contains("es/test_dialogs.json"));
  EXPECT_TRUE(log.Contains("\"solo.es\""));
  EXPECT_TRUE(log.Contains("\"intro\""));
}

TEST_F(DialogueLoadingTest, EntriesTheTranslationLacksPlayInEnglishWarnedOnce) {
  eng::log::Capture log;
  auto& m = Load("es");
  // Picked as the lookups pick them: the last shout and dialog of a key, the first menu.
  ASSERT_TRUE(m.GetShout("dup"));
  EXPECT_EQ(m.GetShout("dup")->lines.at(0)->value, "second");
  ASSERT_TRUE(m.GetDialog("dup.dialog"));
  EXPECT_EQ(m.GetDialog("dup.dialog")->lines.at(0)->value, "second");
  ASSERT_TRUE(m.GetOptionDialog("menu"));
  EXPECT_EQ(m.GetOptionDialog("menu")->optionLines.at(0)->value, "Ask");
  ASSERT_TRUE(m.GetDialog("intro.bye"));
  EXPECT_EQ(m.GetDialog("intro.bye")->lines.at(0)->value, "Bye.");
  // What the translation has stays translated.
  EXPECT_EQ(m.GetShout("does.not.work")->lines.at(0)->value, "Eso no funciona.");
  EXPECT_FALSE(m.GetShout("no.such.shout"));
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 1) << log.text();
  for (const char* piece : {"es/test_dialogs.json", "shout dup", "dialog dup.dialog", "dialog intro.bye", "menu menu"}) {
    EXPECT_TRUE(log.Contains(piece)) << piece << "\n" << log.text();
  }
}

TEST_F(DialogueLoadingTest, EnglishBorrowsNothing) {
  eng::log::Capture log;
  Load("en");
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << log.text();
}

struct FallbackCase {
  const char* lang;
  const char* mission;
  const char* shoutKey;    // a shout to look up
  const char* shoutText;   // its first line, or nullptr when there is no script
  const char* errorText;   // a piece of the one error logged
};

class DialogueFallbackTest : public DialogueLoadingTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(DialogueFallbackTest, LogsOneErrorAndKeepsPlayable) {
  const auto& c = GetParam();
  eng::log::Capture log;
  auto& m = Load(c.lang, c.mission);
  auto shout = m.GetShout(c.shoutKey);
  if (c.shoutText) {
    ASSERT_TRUE(shout);
    EXPECT_EQ(shout->lines.at(0)->value, c.shoutText);
  } else {
    EXPECT_FALSE(shout);
    EXPECT_FALSE(m.GetDialog("intro"));
    EXPECT_EQ(m.script(), nullptr);
  }
  EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << log.text();
  EXPECT_TRUE(log.Contains(c.errorText)) << log.text();
}

TEST_F(DialogueLoadingTest, AStandInScriptKeepsTheTriggersThatMoveTheCaseOn) {
  eng::log::Capture log;
  auto& m = Load("en", "Empty");
  auto d = m.GetDialog("start.empty");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lines.size(), 2u);
  EXPECT_EQ(d->lines[1]->trigger, "InterviewManager:EmptyConversationStart");
  EXPECT_TRUE(log.Contains("en/empty_dialogs.json is empty")) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogueFallbackTest,
    ::testing::Values(
        // malformed translation: the English script stands in
        FallbackCase{"fr", "Test", "does.not.work", "That does not work.", "line 2, column"},
        // missing translation: the same
        FallbackCase{"de", "Test", "does.not.work", "That does not work.", "de/test_dialogs.json cannot be read"},
        // broken English: the translation plays without voices
        FallbackCase{"es", "Broken", "hola", "Hola.", "en/broken_dialogs.json is malformed"},
        // broken or empty English: a translation stands in, its triggers with it
        FallbackCase{"en", "Broken", "hola", "Hola.", "en/broken_dialogs.json is malformed"},
        FallbackCase{"en", "Empty", "salut", "Salut.", "en/empty_dialogs.json is empty; the fr script of Empty"},
        FallbackCase{"es", "Empty", "salut", "Salut.",
                     "es/empty_dialogs.json cannot be read, and the English one"},
        // nothing readable: no script at all
        FallbackCase{"it", "Nothing", "hola", nullptr, "it/nothing_dialogs.json cannot be read"},
        // a mission name from the save never reaches the file system unless it is plain letters
        FallbackCase{"en", "../en/test", "does.not.work", nullptr, "No dialogue script for mission"}));

TEST_F(DialogueLoadingTest, ReloadLocalizedTextDropsTheScriptUntilTheNextReload) {
  Load("en");
  EXPECT_TRUE(LocalizationManager::GetInstance().GetShout("does.not.work"));
  LocalizationManager::ReloadLocalizedText();
  auto& m = LocalizationManager::GetInstance();
  EXPECT_FALSE(m.GetShout("does.not.work"));
  EXPECT_FALSE(m.GetDialog("intro"));
  EXPECT_FALSE(m.GetOptionDialog("menu"));
  EXPECT_TRUE(LocalizationManager::Reload("Test").GetShout("does.not.work"));
}

TEST_F(DialogueLoadingTest, ReloadReadsTheLanguageAfresh) {
  EXPECT_EQ(Load("en").GetShout("does.not.work")->lines.at(0)->value, "That does not work.");
  EXPECT_EQ(Load("es").GetShout("does.not.work")->lines.at(0)->value, "Eso no funciona.");
  EXPECT_EQ(LocalizationManager::currentLang(), "es");
}

}  // namespace
}  // namespace game
