// The clip cache: lookup by resource name (.ogg before .wav), lengths, refused and broken files,
// and each problem logged once.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/core/log.h"

using audiotest::Mode;
using audiotest::Rig;

namespace {

class Clips : public ::testing::TestWithParam<Mode> {
 protected:
  Rig rig{GetParam()};
};

}  // namespace

TEST_P(Clips, LoadsByNameOnceAndKnowsTheLength) {
  rig.AddClip("Sfx/ButtonClick", 0.2, 22050);
  auto clip = rig.audio->Load("Sfx/ButtonClick");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Sfx/ButtonClick");
  EXPECT_DOUBLE_EQ(clip->length(), 0.2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(rig.audio->Load("Sfx/ButtonClick"), clip);
  EXPECT_DOUBLE_EQ(rig.audio->ClipLength("Sfx/ButtonClick"), 0.2);
  EXPECT_EQ(clip->chunk() != nullptr, GetParam() == Mode::Dummy);
}

TEST_P(Clips, RefusesNamesThatLeaveTheDataFolder) {
  // A real clip just outside the data root, so a refusal cannot be mistaken for a miss.
  audiotest::WriteFile(rig.dir.path().parent_path() / "casework_outside.wav", audiotest::WavBytes(8000, 800));
  eng::log::Capture capture;
  const char* names[] = {"../casework_outside", "/etc/passwd", "Sfx/../../casework_outside", "Sfx\\Click",
                         "C:Click", "Sfx//Click", "./Sfx/Click", ""};
  for (const char* name : names) {
    EXPECT_EQ(rig.audio->Load(name), nullptr) << name;
    EXPECT_EQ(rig.audio->Load(name), nullptr) << name;  // cached refusal, not logged again
    auto& source = rig.NewSource(name);
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << name;
  }
  EXPECT_GE(capture.Count(eng::log::Level::Error), 7) << capture.text();
  EXPECT_TRUE(capture.Contains("Refused audio clip name \"../casework_outside\"")) << capture.text();
  std::filesystem::remove(rig.dir.path().parent_path() / "casework_outside.wav");
}

TEST_P(Clips, EachProblemIsLoggedOnceAndThePlayGoesOn) {
  audiotest::WriteFile(rig.dir.path() / "Sfx/Broken.wav", "RIFF....WAVEjunkjunk");
  audiotest::WriteFile(rig.dir.path() / "Sfx/Text.ogg", "this is not a sound");
  struct Case { const char* name; const char* says; };
  for (const Case& c : {Case{"Sfx/Missing", "Missing audio clip Sfx/Missing"}, Case{"Sfx/Broken", "Broken.wav"},
                        Case{"Sfx/Text", "Text.ogg"}}) {
    eng::log::Capture capture;
    auto& source = rig.NewSource(c.name);
    for (int i = 0; i < 3; ++i) source.Play();
    EXPECT_FALSE(source.isPlaying()) << c.name;
    EXPECT_DOUBLE_EQ(source.clipLength(), 0.0) << c.name;
    EXPECT_EQ(capture.Count(eng::log::Level::Error), 1) << capture.text();
    EXPECT_TRUE(capture.Contains(c.says)) << capture.text();
  }
}

TEST_P(Clips, OggIsPreferredOverWav) {
  rig.AddClip("Mfx/Theme", 0.5);
  // An unreadable .ogg next to a good .wav: the .ogg is the one looked at.
  audiotest::WriteFile(rig.dir.path() / "Mfx/Theme.ogg", "not really");
  eng::log::Capture capture;
  EXPECT_EQ(rig.audio->Load("Mfx/Theme"), nullptr);
  EXPECT_TRUE(capture.Contains("Theme.ogg")) << capture.text();
}

INSTANTIATE_TEST_SUITE_P(Modes, Clips, ::testing::Values(Mode::Dummy, Mode::Silent),
                         [](const auto& p) { return audiotest::ModeName(p.param); });
