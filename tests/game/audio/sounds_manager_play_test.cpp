// Playing effects, music and voice-overs: source lifetime, looping, volumes from the stored
// settings, the failure texts, and the voice path built from the current mission.
#include <functional>
#include <set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "tests/game/audio/sounds_fixture.h"

namespace soundtest {
namespace {

using eng::log::Level;
using game::MusicFx;
using game::SoundFx;
using game::SoundsManager;
namespace Tools = game::Tools;

// Starts sounds through the manager, steps the engine by simulated frames of 1/30 s and looks at
// the sources left on the manager. A play call reads the stored volume, creates a source and
// leaves its removal to later frames, so a test that counts several sounds does so before
// stepping. Two parameterised suites cover volumes and failures, one row per kind of call.
// Voice-overs also depend on the stored current mission, which the fixture sets to Dog.
TEST_F(SoundsFixture, ShortClipKeepsItsSourceForAtLeastTwoTenths) {
  // The clip has to be much shorter than 0.2 s; otherwise the source could not be seen stopped and
  // still present after five frames.
  ASSERT_LT(LengthOf("ButtonClick"), 0.05);
  Manager().PlaySound(SoundFx::ButtonClick);
  ASSERT_EQ(Count("ButtonClick"), 1u);
  Frames(5);  // 0.167 s: the clip ended long ago
  eng::AudioSource* s = Manager().FindAudioSource("ButtonClick");
  ASSERT_NE(s, nullptr) << "gone before 0.2 s";
  EXPECT_FALSE(s->isPlaying());
  Frames(2);  // 0.233 s
  EXPECT_EQ(Count("ButtonClick"), 0u);
  EXPECT_TRUE(Manager().gameObject().children().empty()) << "its object is gone too";
}

TEST_F(SoundsFixture, SourceLivesForItsClipThenGoes) {
  const double length = LengthOf("Roar");
  // Longer than the 0.2 s minimum, so the clip's own length decides when the source goes.
  ASSERT_GT(length, 0.3);
  Manager().PlaySound(SoundFx::Roar);
  // Stops just short of the end. A clip of 1.01 s spans 30.3 frames, so this steps 29, to 0.967 s,
  // where it still plays; three more reach 1.067 s, past its end.
  Frames(static_cast<int>(length / eng::kSimulatedFrame) - 1);
  eng::AudioSource* s = Manager().FindAudioSource("Roar");
  ASSERT_NE(s, nullptr) << "destroyed before its clip ended";
  EXPECT_TRUE(s->isPlaying());
  Frames(3);
  EXPECT_EQ(Count("Roar"), 0u);
}

TEST_F(SoundsFixture, LoopingMusicIsKept) {
  const double length = LengthOf("FanLoop");
  Manager().PlayMusic(MusicFx::FanLoop, true);
  // Two full lengths, so a source removed at the end of its first pass would be missed here.
  Frames(FramesFor(2 * length));
  ASSERT_EQ(Count("FanLoop"), 1u);
  EXPECT_TRUE(Src("FanLoop").isPlaying());
  // A looping source has no end of its own, so it is removed by name. The effect shows at once,
  // without another frame.
  Manager().DestroyAudioSource(MusicFx::FanLoop);
  EXPECT_FALSE(Manager().IsPlaying(MusicFx::FanLoop));
}

TEST_F(SoundsFixture, GameTimeScaleDoesNotStretchASoundsLife) {
  // Set before the sound starts. If its lifetime were counted in game time, it would never run out
  // at scale 0.
  engine_->SetTimeScale(0);  // a paused game clock; sources run on the unscaled one
  Manager().PlaySound(SoundFx::ButtonClick);
  Frames(FramesFor(SoundsManager::kMinSourceSeconds));
  EXPECT_EQ(Count("ButtonClick"), 0u);
}

TEST_F(SoundsFixture, PlayVoiceWithDelayLivesForClipPlusDelay) {
  game::AudioClipPtr click = Manager().GetClip("ButtonClick");
  // The click is under 0.05 s, so with the delay it ends before 0.55 s. After 14 frames the source
  // has to be there, after 17 it has to be gone; a lifetime without the delay would end before the
  // first check.
  Manager().PlayVoice(click, 0.5f);
  Frames(14);  // 0.467 s
  EXPECT_EQ(Count("ButtonClick"), 1u);
  Frames(3);  // 0.567 s
  EXPECT_EQ(Count("ButtonClick"), 0u);
}

// Each row: the stored volume key and value, a play call, the clip it starts and the volume
// the source must get (stored value x requested volume).
struct VolumeCase {
  // Shown in failure messages, since the generated test names carry only the row number.
  const char* what;
  const char* key;
  // Below zero means no stored value: the key is deleted and the default applies.
  float stored;
  std::function<void(SoundsManager&)> play;
  const char* clip;
  float expected;
};

class VolumeFromSettings : public SoundsFixture, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeFromSettings, SourceVolumeIsStoredTimesRequested) {
  // The setting is written before the play call, because the volume is taken when the sound
  // starts.
  const VolumeCase& c = GetParam();
  // The other two keys are set to something else to catch the wrong key being read.
  for (const char* key : {"VolumeMusic", "VolumeSfx", "VolumeVoices"}) Tools::SetPrefGlobalFloat(key, 0.9f);
  if (c.stored >= 0) Tools::SetPrefGlobalFloat(c.key, c.stored);
  else Tools::DeletePrefsGlobalKey(c.key);
  // For the first row 0.4 stored times 0.5 requested gives 0.2; reading one of the other keys
  // would give 0.9 * 0.5 = 0.45.
  c.play(Manager());
  eng::AudioSource* s = Manager().FindAudioSource(c.clip);
  ASSERT_NE(s, nullptr) << c.what;
  EXPECT_FLOAT_EQ(s->volume, c.expected) << c.what;
}

// A narration has a MusicFx id but, played through PlayVoice, takes the voice volume and not the
// music one. Without a stored value the factor is 1, and a stored 7 is limited to 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, VolumeFromSettings,
    ::testing::Values(
        VolumeCase{"effect", "VolumeSfx", 0.4f, [](SoundsManager& m) { m.PlaySound(SoundFx::Roar, 0.5f); }, "Roar", 0.2f},
        VolumeCase{"effect by name", "VolumeSfx", 0.6f, [](SoundsManager& m) { m.PlaySound("Bell"); }, "Bell", 0.6f},
        VolumeCase{"effect, no stored value", "VolumeSfx", -1, [](SoundsManager& m) { m.PlaySound(SoundFx::Bell); },
                   "Bell", 1.f},
        VolumeCase{"music", "VolumeMusic", 0.6f, [](SoundsManager& m) { m.PlayMusic(MusicFx::FanLoop, 0.5f, true); },
                   "FanLoop", 0.3f},
        VolumeCase{"play-or-resume music", "VolumeMusic", 0.25f,
                   [](SoundsManager& m) { m.PlayOrResumeMusic(MusicFx::MainMenu); }, "MainMenu", 0.25f},
        VolumeCase{"voice-over", "VolumeVoices", 0.3f,
                   [](SoundsManager& m) { m.PlayVoiceOver(std::vector<std::string>{kVoiceEntry}); }, kVoiceEntry, 0.3f},
        VolumeCase{"narration", "VolumeVoices", 0.7f, [](SoundsManager& m) { m.PlayVoice(MusicFx::Progress_2); },
                   "Progress_2", 0.7f},
        VolumeCase{"stored value out of range", "VolumeSfx", 7.f, [](SoundsManager& m) { m.PlaySound(SoundFx::Bell); },
                   "Bell", 1.f}),
    [](const auto& row) { return "Case" + std::to_string(row.index); });

TEST_F(SoundsFixture, VolumeIsReadWhenASoundStarts) {
  Tools::SetPrefGlobalFloat("VolumeMusic", 0.5f);
  // Looping keeps this source alive across the frames, so its volume can be compared after the
  // setting has changed.
  Manager().PlayMusic(MusicFx::FanLoop, true);
  Tools::SetPrefGlobalFloat("VolumeMusic", 0.2f);
  Frames(2);
  EXPECT_FLOAT_EQ(Src("FanLoop").volume, 0.5f) << "a playing sound keeps its volume";
  Manager().PlayMusic(MusicFx::ChillMusic, true);
  EXPECT_FLOAT_EQ(Src("ChillMusic").volume, 0.2f);
}

// Each row: a call, the log line it must write (empty: none), whether anything plays.
struct FailureCase {
  const char* what;
  // May hold checks of its own, such as a null return from PlayVoiceOver.
  std::function<void(SoundsManager&)> call;
  const char* logLine;
  // Compared only when logLine is not empty.
  Level level;
};

class Failures : public SoundsFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, LogThePartTextAndPlayNothing) {
  const FailureCase& c = GetParam();
  // The manager is made before the capture starts, so anything said while it loads its clips does
  // not count towards the single line allowed.
  SoundsManager& m = Manager();
  eng::log::Capture log;
  c.call(m);
  // One frame is far less than the 0.2 s a source is kept, so one started by mistake would still
  // be in the list.
  Frames(1);
  EXPECT_TRUE(m.Sources().empty()) << c.what;
  if (*c.logLine) {
    EXPECT_TRUE(log.Contains(c.logLine)) << c.what << "\n" << log.text();
    EXPECT_EQ(log.Count(c.level), 1) << c.what << "\n" << log.text();
  }
  // Adds up all three levels, so an extra message fails the row even at a level other than the
  // expected one.
  const int lines = log.Count(Level::Info) + log.Count(Level::Warning) + log.Count(Level::Error);
  EXPECT_EQ(lines, *c.logLine ? 1 : 0) << c.what << ": nothing else is said\n" << log.text();
}

// The kinds of call differ in how loudly they fail: an unknown effect name is an error, a missing
// voice-over an info line, while the id None, an empty list and a music name without a clip are
// silent. The text for a missing voice-over repeats the entry as given, even when it climbs out of
// the folder.
INSTANTIATE_TEST_SUITE_P(
    Texts, Failures,
    ::testing::Values(
        FailureCase{"unknown effect name", [](SoundsManager& m) { m.PlaySound("Nope"); },
                    "Clip for play sound not found. Name: Nope", Level::Error},
        FailureCase{"effect id None", [](SoundsManager& m) { m.PlaySound(SoundFx::None); }, "", Level::Info},
        FailureCase{"missing voice-over",
                    [](SoundsManager& m) { EXPECT_EQ(m.PlayVoiceOver(std::vector<std::string>{"vo_missing"}), nullptr); },
                    "Voice not found: Vfx/Dog/vo_missing", Level::Info},
        FailureCase{"missing voice-over with a key",
                    [](SoundsManager& m) { EXPECT_EQ(m.PlayVoiceOver("some.key", {"vo_missing2"}), nullptr); },
                    "Voice not found: Vfx/Dog/vo_missing2", Level::Info},
        FailureCase{"voice entry leaving the data folder",
                    [](SoundsManager& m) { EXPECT_EQ(m.PlayVoiceOver(std::vector<std::string>{"../../x"}), nullptr); },
                    "Voice not found: Vfx/Dog/../../x", Level::Info},
        FailureCase{"empty voice list",
                    [](SoundsManager& m) { EXPECT_EQ(m.PlayVoiceOver(std::vector<std::string>{}), nullptr); }, "",
                    Level::Info},
        FailureCase{"music name without a clip", [](SoundsManager& m) { m.PlayMusic("Nope"); }, "", Level::Info}),
    [](const auto& row) { return "Case" + std::to_string(row.index); });

TEST_F(SoundsFixture, VoicePathFollowsTheCurrentMission) {
  SoundsManager& m = Manager();
  // The path is "Vfx/", the current mission and the entry. The playing voice can then be asked for
  // by clip or by bare entry name, and its length equals Roar's because the file is a copy.
  game::AudioClipPtr clip = m.PlayVoiceOver(std::vector<std::string>{kVoiceEntry});
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Vfx/Dog/" + std::string(kVoiceEntry));
  EXPECT_TRUE(m.IsPlaying(clip));
  EXPECT_TRUE(m.IsPlaying(kVoiceEntry));
  EXPECT_DOUBLE_EQ(m.VoiceLength(kVoiceEntry), LengthOf("Roar"));

  Tools::SetPrefGlobalString("CurrentMission", "Fire");  // read again on every request
  eng::log::Capture log;
  // The same entry now points into a mission folder that does not exist: no clip, a length of 0
  // and a log line with the full path.
  EXPECT_EQ(m.PlayVoiceOver(std::vector<std::string>{kVoiceEntry}), nullptr);
  EXPECT_TRUE(log.Contains("Voice not found: Vfx/Fire/vo_dog_test")) << log.text();
  EXPECT_EQ(m.VoiceLength(kVoiceEntry), 0);
  // LoadVoice is given the mission, so it finds the Dog entry even while the stored mission is
  // Fire.
  EXPECT_NE(m.LoadVoice("Dog", kVoiceEntry), nullptr);
  EXPECT_EQ(m.LoadVoice("Fire", kVoiceEntry), nullptr);
}

TEST_F(SoundsFixture, VoiceOverPicksOneEntryOfTheList) {
  SoundsManager& m = Manager();
  eng::log::Capture log;
  // Each pick either plays or logs one missing entry, so the two counts have to add up to 20. No
  // frame runs in between, which keeps every started source countable. With even picks, one entry
  // would stay away in about one run in 500,000.
  for (int i = 0; i < 20; ++i) m.PlayVoiceOver(std::vector<std::string>{kVoiceEntry, "vo_missing"});
  const size_t played = Count(kVoiceEntry);
  EXPECT_GT(played, 0u);
  EXPECT_LT(played, 20u) << "both entries should come up in 20 picks";
  EXPECT_EQ(static_cast<int>(played) + log.Count(Level::Info), 20);
}

TEST_F(SoundsFixture, ListsPlayOneEntryPickedAtRandom) {
  // No frames are stepped, so all 30 sources are still there to be counted, however short the
  // clips are.
  for (int i = 0; i < 30; ++i) Manager().PlaySound({SoundFx::Roar, SoundFx::Bell});
  EXPECT_EQ(Count("Roar") + Count("Bell"), 30u);
  EXPECT_GT(Count("Roar"), 0u);
  EXPECT_GT(Count("Bell"), 0u);
  for (eng::AudioSource* s : Manager().Sources()) EXPECT_FALSE(s->loop);
  // Clears the effects at once, so that the last check can expect exactly one source, the music
  // started next.
  Manager().DestroyAudioSources();
  Manager().PlayMusic({MusicFx::FanLoop});
  EXPECT_EQ(Count("FanLoop"), 1u);
  Manager().PlaySound(std::initializer_list<SoundFx>{});  // an empty list plays nothing
  EXPECT_EQ(Manager().Sources().size(), 1u);
}

// The narrations are recorded apart from the generated clips: until one exists it is said
// in the log and nothing plays; once it exists it plays at the voice volume.
TEST_F(SoundsFixture, NarrationPlaysWhenRecordedElseIsOnlyLogged) {
  for (MusicFx n : {MusicFx::Sequence1_1, MusicFx::Sequence1_2, MusicFx::Sequence1_3, MusicFx::Sequence1_4,
                    MusicFx::Ending_2, MusicFx::Ending_1}) {
    const std::string name(game::NameOf(n));
    SoundsManager& m = Manager();
    // A new capture for each id, so that a line about an earlier narration cannot satisfy the
    // check for this one.
    eng::log::Capture log;
    game::AudioClipPtr clip = m.PlayVoice(n);
    // Holds with or without the recordings: the clip found decides whether the narration has to
    // play or the missing path has to be logged. Neither case may raise a warning or an error.
    EXPECT_EQ(clip, m.GetClip(name)) << name;
    EXPECT_EQ(m.IsPlaying(n), clip != nullptr) << name;
    EXPECT_EQ(log.Contains("Voice not found: Mfx/" + name), clip == nullptr) << name << "\n" << log.text();
    EXPECT_EQ(log.Count(Level::Error) + log.Count(Level::Warning), 0) << log.text();
  }
}

TEST_F(SoundsFixture, RandomStartPositionsAreInsideTheClip) {
  const double length = LengthOf("MainMenu");
  // Looping sources started without a frame in between, so time() below still gives the position
  // at which each one began.
  for (int i = 0; i < 5; ++i) Manager().PlayMusicInRandomClip(MusicFx::MainMenu, 1, true);
  std::set<double> starts;
  for (eng::AudioSource* s : Manager().Sources()) {
    EXPECT_GE(s->time(), 0);
    // Strictly below the length: a start at the very end would have nothing left to play.
    EXPECT_LT(s->time(), length);
    EXPECT_TRUE(s->loop);
    // The set merges equal positions. Five random starts falling together is so unlikely that a
    // size of 1 means the position is fixed.
    starts.insert(s->time());
  }
  EXPECT_EQ(Count("MainMenu"), 5u);
  EXPECT_GT(starts.size(), 1u) << "every start at the same place is not random";
}

}  // namespace
}  // namespace soundtest
