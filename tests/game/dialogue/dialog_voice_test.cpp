// Voice-overs through the real sound manager: a clip's length sets the line time, and a missing
// clip (the usual case while recordings are missing) falls back to the word count.
#include "tests/game/dialogue/presenter_fixture.h"

#include "engine/audio/audio_clip.h"
#include "game/audio/sounds_manager.h"

namespace presentertest {
namespace {

class DialogVoiceTest : public PresenterTest {
 protected:
  void PrepareOverlay(const fs::path& overlay) override {
    // A long effect stands in for a recorded line of the "Presenter" mission.
    fs::create_directories(overlay / "Vfx" / "Presenter");
    fs::copy_file(fs::path(CASEWORK_DATA_DIR) / "Sfx" / "EvilLaugh.ogg",
                  overlay / "Vfx" / "Presenter" / "vo_presenter_test.ogg");
  }
  void SetUp() override {
    PresenterTest::SetUp();
    game::SetDialogHost(nullptr);  // voices through the SoundsManager
    game::SoundsManager::SetApplicationQuitting(false);
    game::Tools::SetPrefGlobalString("CurrentMission", "Presenter");
    Make();
  }
};

TEST_F(DialogVoiceTest, TheClipsLengthSetsTheLineTime) {
  game::SoundsManager* sounds = game::SoundsManager::Instance();
  ASSERT_NE(sounds, nullptr);
  const game::AudioClipPtr clip = sounds->LoadVoice("Presenter", "vo_presenter_test");
  ASSERT_NE(clip, nullptr);
  const double seconds = std::max(clip->length(), 1.5);
  d->ShowDialog("voiced.real");
  EXPECT_TRUE(sounds->IsPlaying("vo_presenter_test"));
  Step(seconds - 0.1);
  EXPECT_TRUE(BoxShows()) << "a " << seconds << " s clip";
  Step(0.2);
  EXPECT_FALSE(BoxShows());
}

TEST_F(DialogVoiceTest, AMissingClipIsLoggedAndTheWordsSetTheTime) {
  eng::log::Capture log;
  d->ShowDialog("voiced.missing");
  EXPECT_TRUE(log.Contains("Voice not found: Vfx/Presenter/vo_nowhere")) << log.text();
  Step(1.9);
  EXPECT_TRUE(BoxShows());
  Step(0.2);
  EXPECT_FALSE(BoxShows());
}

TEST_F(DialogVoiceTest, ATapStopsTheVoice) {
  game::SoundsManager* sounds = game::SoundsManager::Instance();
  d->ShowDialog("voiced.real");
  Step(0.3);
  d->ClickEmpty();
  Frames(1);
  EXPECT_FALSE(sounds->IsPlaying("vo_presenter_test"));
}

}  // namespace
}  // namespace presentertest
