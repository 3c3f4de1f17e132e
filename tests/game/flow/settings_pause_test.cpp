// The settings panel (volumes, language wrap and reset, dialogue mode, back) and the pause
// panel: resume with the settings opened in between, and the main menu leaving nothing of the
// case behind.
#include "engine/ui/slider.h"
#include "flow_fixture.h"
#include <SDL.h>

#include "game/flow/configuration_modal.h"
#include "game/flow/display_settings.h"
#include "game/flow/pause_modal.h"
#include "game/hud/hud_seams.h"
#include "game/hud/named_objects.h"
#include "game/localization/string_tools.h"

namespace flowtest {
namespace {

using game::ConfigurationModal;

class Settings : public FlowFixture {
 public:
  ConfigurationModal* panel() { return Component<ConfigurationModal>("ConfigurationModal"); }
};

// There are ten languages, 0 to 9. A step left from 0 gives 9, a step right from 9 gives 0, and
// the rows from 4 and 1 show plain steps. Index and code are stored together and must stay in
// step.
TEST_F(Settings, LanguageArrowsWrapAtBothEnds) {
  const struct {
    int from;
    bool right;
    int to;
    const char* code;
  } cases[] = {{0, false, 9, "zh"}, {9, true, 0, "en"}, {4, true, 5, "ru"}, {1, false, 0, "en"}};
  for (const auto& c : cases) {
    game::Tools::SetPrefGlobalInt("LanguageIndex", c.from);
    Load("Settings");
    ASSERT_NE(panel(), nullptr);
    if (c.right) {
      panel()->OnClickLangRight();
    } else {
      panel()->OnClickLangLeft();
    }
    EXPECT_EQ(game::Tools::GetPrefGlobalInt("LanguageIndex", -1), c.to) << c.from;
    EXPECT_EQ(game::Tools::GetPrefGlobalString("CurrentLanguage", ""), c.code) << c.from;
    Frames(2);
    EXPECT_EQ(scene(), "Settings");
    EXPECT_EQ(TextOf("Language"), ConfigurationModal::languages[static_cast<size_t>(c.to)]);
  }
}

TEST_F(Settings, FullScreenSwitchedByKeyIsStoredForTheNextStart) {
  game::DisplaySettings::ApplyStored();
  // SDL copies the event into its queue, so the local may go out of scope. The frame after it is
  // what makes the engine read the queue.
  const auto press = [this](SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    Frames(1);
  };
  // The starting mode is not assumed; the checks below compare with it, so the test holds
  // whichever mode it begins in.
  const bool before = game::DisplaySettings::FullScreen();
  press(SDLK_F11, KMOD_NONE);
  ASSERT_NE(game::DisplaySettings::FullScreen(), before);
  // The default is the opposite of what is expected, so a key that was never stored fails the
  // check.
  EXPECT_EQ(game::Tools::GetPrefGlobalBool("FullScreen", before), !before);
  press(SDLK_RETURN, KMOD_LALT);
  EXPECT_EQ(game::DisplaySettings::FullScreen(), before);
  EXPECT_EQ(game::Tools::GetPrefGlobalBool("FullScreen", !before), before);
}

TEST_F(Settings, AStoredIndexOutOfRangeFallsBackToEnglish) {
  // The valid range is 0 to 9. Opening the panel must also put the stored index right, not only
  // show English.
  game::Tools::SetPrefGlobalInt("LanguageIndex", 12);
  Load("Settings");
  EXPECT_EQ(game::Tools::GetPrefGlobalInt("LanguageIndex", -1), 0);
  EXPECT_EQ(game::Tools::GetPrefGlobalString("CurrentLanguage", ""), "en");
}

TEST_F(Settings, SlidersStoreTheirVolumesAtOnce) {
  game::Tools::SetPrefGlobalFloat("VolumeSfx", 0.3f);
  Load("Settings");
  auto* sfx = Component<eng::Slider>("SliderSfx");
  ASSERT_NE(sfx, nullptr);
  EXPECT_FLOAT_EQ(sfx->value(), 0.3f);
  for (const char* name : {"SliderMusic", "SliderSfx", "SliderVoices"}) {
    auto* slider = Component<eng::Slider>(name);
    ASSERT_NE(slider, nullptr) << name;
    // No frame follows before the values are read back, so each slider has to store its volume
    // from within SetValue.
    slider->SetValue(0.6f);
  }
  for (const char* key : {"VolumeMusic", "VolumeSfx", "VolumeVoices"}) {
    EXPECT_FLOAT_EQ(game::Tools::GetPrefGlobalFloat(key, 1), 0.6f) << key;
  }
}

TEST_F(Settings, DialogueModeToggles) {
  Load("Settings");
  // Nothing is stored yet, and a missing "FrozenDialogs" means automatic. The toggle stores true,
  // which is the manual mode.
  EXPECT_EQ(TextOf("Dialogs"), game::StringTools::GetString("dialogs_automatic"));
  panel()->OnDialogsChanged();
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("FrozenDialogs", false));
  EXPECT_EQ(TextOf("Dialogs"), game::StringTools::GetString("dialogs_manual"));
}

TEST_F(Settings, BackInTheSettingsSceneGoesToTheMenuAndNeverCloses) {
  Load("Settings");
  // In its own scene the panel ignores Close and is still there a frame later. Opened over a game
  // it behaves otherwise: there its back button removes it, as the pause test below shows.
  panel()->Close();
  Frames(1);
  EXPECT_NE(panel(), nullptr);
  panel()->OnClickBack();
  EXPECT_TRUE(UntilScene("Menu"));
}

TEST_F(Settings, ResolutionTexts) {
  EXPECT_EQ(ConfigurationModal::GetResolution("1280x720"), (std::pair<int, int>{1280, 720}));
  // A valid text is two whole numbers with a single x between them. Missing parts, letters, a
  // third number or a negative one all give the pair 0, 0, which callers can test for.
  for (const char* bad : {"", "x", "1280x", "axb", "1280x720x3", "-5x3"}) {
    EXPECT_EQ(ConfigurationModal::GetResolution(bad), (std::pair<int, int>{0, 0})) << bad;
  }
}

class Pause : public FlowFixture {
 public:
  void SetUp() override {
    // The base comes first: it binds the preferences that the next line writes to.
    FlowFixture::SetUp();
    game::Tools::SetPrefGlobalString("CurrentMission", "Monster");
    Load("Credits");  // any scene: the pause panel lives on top of it
    ASSERT_NE(game::HUD::Instance(), nullptr);
    ASSERT_NE(game::GameController::Instance(), nullptr);
    Frames(1);
  }
  game::PauseModal* pause() { return Component<game::PauseModal>("PauseModal"); }
};

TEST_F(Pause, ResumeAfterTheSettingsGivesTimeAndSoundBack) {
  game::GameController::Instance()->ShowPauseModal();
  Frames(1);
  ASSERT_NE(pause(), nullptr);
  // Time stands still but frames are still stepped, so the panels must open and close without game
  // time passing.
  EXPECT_EQ(engine().time().timeScale, 0);
  EXPECT_TRUE(game::General::ShowingModal);
  // The settings take the place of the pause panel, and going back makes that panel anew. Time has
  // to stay at 0 through both changes; only resuming sets it to 1 and clears ShowingModal.
  pause()->ClickOptions();
  Frames(1);
  ASSERT_NE(Find("ConfigurationModal"), nullptr);
  EXPECT_EQ(pause(), nullptr);
  EXPECT_EQ(engine().time().timeScale, 0);
  Component<ConfigurationModal>("ConfigurationModal")->OnClickBack();
  Frames(1);
  EXPECT_EQ(Find("ConfigurationModal"), nullptr);
  ASSERT_NE(pause(), nullptr);
  EXPECT_EQ(engine().time().timeScale, 0);
  pause()->ClickResume();
  Frames(1);
  EXPECT_EQ(pause(), nullptr);
  EXPECT_EQ(engine().time().timeScale, 1);
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(Pause, TheControllersHookShowsThePanelWithItsCloseAction) {
  eng::GameObject* bare = game::NamedObjects::Instantiate("Prefabs/Common/PauseModal", "PauseModal");
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(game::HudSeams::ShowPauseModal(*bare, nullptr)) << "no hook before it is installed";
  // Removed, with a frame to finish it, before a second panel gets the same name, so that the
  // lookup by name below can only find the new one.
  world().Destroy(bare);
  Frames(1);
  game::PauseModal::InstallPauseHook();
  eng::GameObject* panel = game::NamedObjects::Instantiate("Prefabs/Common/PauseModal", "PauseModal");
  ASSERT_NE(panel, nullptr);
  // The action refers to this local, which must live until the panel has closed. The count shows
  // that the action runs exactly once.
  int closed = 0;
  EXPECT_TRUE(game::HudSeams::ShowPauseModal(*panel, [&closed] { ++closed; }));
  EXPECT_TRUE(game::PauseModal::showing);
  Frames(1);  // its first frame keeps the action it was shown with
  pause()->ClickResume();
  Frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(pause(), nullptr);
}

TEST_F(Pause, MainMenuLeavesNoHudControllerOrCaseSound) {
  game::SoundsManager* sounds = game::SoundsManager::Instance();
  ASSERT_NE(sounds, nullptr);
  // Started so that leaving for the menu has a case sound to stop.
  sounds->PlaySound(game::SoundFx::InterviewBkg1, true);
  game::GameController::Instance()->ShowPauseModal();
  Frames(1);
  pause()->MainMenu();
  ASSERT_TRUE(UntilScene("Menu"));
  Frames(3);
  EXPECT_EQ(game::HUD::Existing(), nullptr);
  EXPECT_EQ(game::GameController::Existing(), nullptr);
  // The pointer was taken before the scene change, so this relies on SoundsManager outliving the
  // scene.
  EXPECT_FALSE(sounds->IsPlaying(game::SoundFx::InterviewBkg1));
  // The pause had set this to 0; if it stayed so, the menu would load with its time stopped.
  EXPECT_EQ(engine().time().timeScale, 1);
}

TEST_F(Pause, AConfirmationPanelWithoutActionsHasOneCentredButton) {
  game::GenericUIModal* panel = game::GenericUIModal::Create();
  ASSERT_NE(panel, nullptr);
  // With both actions null the second button is left out and the remaining one moves to x = 0, the
  // middle of the window.
  panel->Show("Quit", "QuitBody", "yes", "no", nullptr, nullptr);
  Frames(1);
  EXPECT_EQ(Find("ButtonNeg"), nullptr);
  ASSERT_NE(panel->buttonPos, nullptr);
  EXPECT_EQ(panel->buttonPos->transform.position.x, 0);
  // The button has no action to run, yet it must still close the panel and clear both flags, or
  // the game would go on believing that a modal is open.
  panel->OnClickPositive();
  Frames(1);
  EXPECT_FALSE(game::GenericUIModal::Showing);
  EXPECT_FALSE(game::General::ShowingModal);
}

}  // namespace
}  // namespace flowtest
