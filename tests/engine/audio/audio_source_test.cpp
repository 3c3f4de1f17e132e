// Audio sources on the game clock, with SDL's dummy driver and silent alike: play, pause,
// resume, stop, the clip's length, looping, start position, the unscaled clock, pause-all.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

using audiotest::Mode;
using audiotest::Rig;

namespace {

// Runs audio sources against a simulated game clock. gtest builds a new fixture, and so a new rig,
// for each test and mode, so no clip or source carries over. A test registers a clip of a chosen
// length, creates a source that names it, calls Play, and moves time on with rig.Frame or
// rig.Frames; it then compares isPlaying, isPaused and time with the seconds that went by. Steps
// are mostly 0.25 or 0.125, which add up exactly in binary, so playhead positions can be compared
// without a tolerance.
class Source : public ::testing::TestWithParam<Mode> {
 protected:
  // GetParam can be used in a member initializer because gtest sets the parameter before it
  // constructs the fixture.
  Rig rig{GetParam()};
};

}  // namespace

TEST_P(Source, PlaysUntilExactlyTheClipLengthHasPassed) {
  struct Case { double length; float dt; };
  // Dyadic steps land exactly on the end; the simulated frame does not.
  for (const Case& c : {Case{0.5, 0.125f}, Case{1.0, 0.25f}, Case{0.3, eng::kSimulatedFrame}, Case{0.05, 0.1f}}) {
    rig.AddClip("Sfx/Beep", c.length);
    rig.world = nullptr;  // fresh cache for each length
    // Dropping the old system first means it is destroyed before the next one is built; a plain
    // assignment of make_unique would have both alive for a moment.
    rig.audio = nullptr;
    rig.audio = std::make_unique<eng::Audio>(rig.resources, eng::AudioOptions{.openDevice = GetParam() == Mode::Dummy});
    rig.world = std::make_unique<eng::World>(&rig.resources);
    auto& source = rig.NewSource("Sfx/Beep");
    EXPECT_DOUBLE_EQ(source.clipLength(), c.length);
    source.Play();
    // Read after Play and before the first frame, so elapsed counts from the moment the source
    // started.
    const double started = rig.world->time().unscaledTime;
    EXPECT_TRUE(source.isPlaying());
    int frames = 0;
    // The cap of 1000 frames turns a source that does not end into a failed expectation instead of
    // a hang.
    while (source.isPlaying() && frames < 1000) {
      rig.Frame(c.dt);
      ++frames;
      const double elapsed = rig.world->time().unscaledTime - started;
      // The comparison is strict: once elapsed equals the length, the source must already have
      // stopped.
      EXPECT_EQ(source.isPlaying(), elapsed < c.length) << "length " << c.length << " frame " << frames;
    }
    // Rounds up, since a partly used frame still has to run: 0.05 / 0.1 gives 1 frame and 0.5 /
    // 0.125 gives 4. Taking off 1e-6 keeps a quotient that lands a hair above a whole number from
    // costing an extra frame.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(c.length / c.dt - 1e-6))) << c.length;
    // Reaching the end leaves the same state as Stop: playhead at zero and not paused.
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    EXPECT_FALSE(source.isPaused());
  }
}

TEST_P(Source, PauseHoldsThePlayheadAndUnPauseGoesOn) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.Play();
  rig.Frames(2, 0.25f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  // 2.5 s pass here, more than the whole clip, so a pause that let the clock run on would have
  // ended the sound.
  rig.Frames(10, 0.25f);
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  rig.Frame(0.25f);
  EXPECT_DOUBLE_EQ(source.time(), 0.75);
  rig.Frame(0.25f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(Source, StopRewindsAndOnlyAPausedSourceUnPauses) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.UnPause();  // never played
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  rig.Frame(0.25f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
  EXPECT_DOUBLE_EQ(source.time(), 0.0);
  // Stop clears the paused state too, so there is nothing for UnPause to resume.
  source.UnPause();
  EXPECT_FALSE(source.isPlaying());
  source.Play();  // from the beginning again
  rig.Frames(3, 0.25f);
  EXPECT_TRUE(source.isPlaying());
  // 3 x 0.25 = 0.75. Had the 0.25 s from before Stop been kept, the source would have reached 1.0
  // and ended.
  EXPECT_DOUBLE_EQ(source.time(), 0.75);
}

TEST_P(Source, PlayRestartsAPlayingSource) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.Play();
  rig.Frames(3, 0.25f);
  // Without the restart the next three frames would bring the total to 1.5 s, past the end of the
  // 1.0 s clip, and the last check would fail.
  source.Play();
  EXPECT_DOUBLE_EQ(source.time(), 0.0);
  rig.Frames(3, 0.25f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_P(Source, LoopingGoesRoundUntilStopped) {
  rig.AddClip("Mfx/Theme", 0.5);
  auto& source = rig.NewSource("Mfx/Theme");
  source.loop = true;
  source.Play();
  rig.Frames(10, 0.125f);  // 1.25 s: two and a half passes
  EXPECT_TRUE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0.25);
  source.Pause();
  EXPECT_DOUBLE_EQ(source.time(), 0.25);
  source.UnPause();
  // Another 5 s, ten full passes, to show that resuming after a pause keeps the loop going.
  rig.Frames(40, 0.125f);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(Source, TurningLoopOffEndsAtTheEndOfTheCurrentPass) {
  rig.AddClip("Mfx/Theme", 0.5);
  auto& source = rig.NewSource("Mfx/Theme");
  source.loop = true;
  source.Play();
  rig.Frames(5, 0.125f);  // 0.625: 0.125 into the second pass
  // The 0.625 s played already exceed the 0.5 s length, yet the source must not end at once. The
  // end is that of the running pass, at 1.0 s: the next frames reach 0.75 (playhead 0.25), 0.875
  // (still playing) and 1.0 (over).
  source.loop = false;
  rig.Frame(0.125f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0.25);
  rig.Frames(1, 0.125f);
  EXPECT_TRUE(source.isPlaying());
  rig.Frames(1, 0.125f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(Source, StartPositionSetBeforePlay) {
  rig.AddClip("Sfx/Long", 1.0);
  // framesToEnd counts 0.25 s frames. Zero marks a source that does not start and -1 a loop that
  // does not end by itself; both skip the check of the ending.
  struct Case { double start; bool loop; bool plays; double timeAtStart; int framesToEnd; };
  const Case cases[] = {
      {0.5, false, true, 0.5, 2},    // the rest: 0.5 s
      {-3, false, true, 0.0, 4},     // before the beginning means the beginning
      {1.0, false, false, 0.0, 0},   // at the end: nothing left
      {7.0, false, false, 0.0, 0},
      {2.25, true, true, 0.25, -1},  // a loop folds the position into the clip
  };
  for (const Case& c : cases) {
    // A new source per case, so that a start position or loop flag from the case before cannot
    // leak in.
    auto& source = rig.NewSource("Sfx/Long");
    source.loop = c.loop;
    source.SetTime(c.start);
    source.Play();
    EXPECT_EQ(source.isPlaying(), c.plays) << c.start;
    EXPECT_DOUBLE_EQ(source.time(), c.timeAtStart) << c.start;
    if (c.framesToEnd > 0) {
      // Stops one frame short of the end: a start of 0.5 is then at 0.75 and still playing, and
      // the next frame reaches 1.0.
      rig.Frames(c.framesToEnd - 1, 0.25f);
      EXPECT_TRUE(source.isPlaying()) << c.start;
      rig.Frame(0.25f);
      EXPECT_FALSE(source.isPlaying()) << c.start;
      source.Play();  // the start position was used up: the next play is from the beginning
      EXPECT_DOUBLE_EQ(source.time(), 0.0) << c.start;
    }
    source.Stop();
  }
}

TEST_P(Source, SetTimeWhilePlayingOrPausedMovesThePlayhead) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.Play();
  source.SetTime(0.75);
  EXPECT_DOUBLE_EQ(source.time(), 0.75);
  rig.Frame(0.125f);
  EXPECT_DOUBLE_EQ(source.time(), 0.875);
  source.Pause();
  // A move made while paused shows after the resume: 0.25 plus one frame of 0.25 gives the 0.5
  // checked below.
  source.SetTime(0.25);
  source.UnPause();
  rig.Frame(0.25f);
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  source.SetTime(5);  // past the end of a clip that does not loop: it is over
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(Source, PlayheadRunsOnTheUnscaledClock) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  rig.world->time().timeScale = 0;  // the game is paused; sounds still run
  source.Play();
  rig.Frames(2, 0.25f);
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  // Four frames of 0.25 s make up the full 1.0 s, so the end is also reached with the scale at
  // zero.
  rig.Frames(2, 0.25f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(Source, PauseAllAndUnPauseAllWithAFilter) {
  rig.AddClip("Sfx/Long", 1.0);
  rig.AddClip("Mfx/Theme", 0.5);
  auto& effect = rig.NewSource("Sfx/Long", "Effect");
  auto& music = rig.NewSource("Mfx/Theme", "Music");
  auto& idle = rig.NewSource("Sfx/Long", "Idle");
  music.loop = true;
  effect.Play();
  music.Play();
  // The list holds sources that exist, not just those playing: idle is counted as well.
  EXPECT_EQ(rig.audio->sources().size(), 3u);
  rig.audio->PauseAll();
  EXPECT_TRUE(effect.isPaused());
  EXPECT_TRUE(music.isPaused());
  // PauseAll marks only what was playing. A paused mark on idle would let a later UnPauseAll start
  // a sound that had not been played.
  EXPECT_FALSE(idle.isPaused());
  rig.Frames(20, 0.25f);
  // The filter returns true for the sources to resume; music fails it and stays paused until the
  // call without a filter.
  rig.audio->UnPauseAll([](const eng::AudioSource& s) { return s.clip != "Mfx/Theme"; });
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_TRUE(music.isPaused());
  EXPECT_FALSE(idle.isPlaying());
  rig.audio->UnPauseAll();
  EXPECT_TRUE(music.isPlaying());
}

TEST_P(Source, DestroyedSourcesLeaveTheList) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long", "Gone");
  source.Play();
  EXPECT_EQ(rig.audio->sources().size(), 1u);
  // Destruction is carried out with the frame, so the list is checked after Frame. The source
  // reference is dangling from then on and must not be used.
  rig.world->Destroy(&source.gameObject());
  rig.Frame(0.1f);
  EXPECT_TRUE(rig.audio->sources().empty());
  // The source was destroyed while playing, so its channel has to be given back without a call to
  // Stop.
  EXPECT_EQ(rig.audio->channelsInUse(), 0);
}

TEST_P(Source, DeactivatingTheObjectStopsAndPlayOnAwakePlaysOnActivation) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.playOnAwake = true;
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_P(Source, SceneDataSetsTheFieldsAndCallsTheMethods) {
  rig.AddClip("Mfx/Theme", 0.5);
  const auto data = nlohmann::json::parse(R"({"name": "Radio", "components": [
      {"type": "AudioSource", "clip": "Mfx/Theme", "volume": 0.25, "loop": true, "playOnAwake": true}]})");
  eng::GameObject* radio = rig.world->Instantiate(data, nullptr, "test");
  ASSERT_NE(radio, nullptr);
  auto* source = radio->GetComponent<eng::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->volume, 0.25f);
  EXPECT_TRUE(source->isPlaying());
  // The order matters: Play comes last, so the source must be playing again when the loop is done.
  for (const char* method : {"Pause", "UnPause", "Stop", "Play"}) {
    EXPECT_TRUE(eng::Registry::Invoke(*source, method)) << method;
  }
  EXPECT_TRUE(source->isPlaying());
}

TEST_P(Source, MissingClipIsLoggedOnceAndPlaysNothing) {
  eng::log::Capture capture;
  auto& first = rig.NewSource("Sfx/Nowhere", "First");
  auto& second = rig.NewSource("Sfx/Nowhere", "Second");
  for (int i = 0; i < 3; ++i) {
    first.Play();
    second.Play();
  }
  EXPECT_FALSE(first.isPlaying());
  EXPECT_FALSE(second.isPlaying());
  EXPECT_DOUBLE_EQ(first.clipLength(), 0.0);
  // Six Play calls on two sources give one error, so the report is per clip and not per source.
  // Capture sees repeated messages too, so this count does not come from the log folding repeats.
  EXPECT_EQ(capture.Count(eng::log::Level::Error), 1) << capture.text();
  EXPECT_TRUE(capture.Contains("Sfx/Nowhere")) << capture.text();
  rig.Frames(3, 0.25f);
  EXPECT_FALSE(first.isPlaying());
}

TEST_P(Source, ASourceWithoutAClipWarnsOnce) {
  eng::log::Capture capture;
  auto& source = rig.NewSource("");
  source.Play();
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(capture.Count(eng::log::Level::Warning), 1) << capture.text();
}

TEST_P(Source, SourcesOutliveTheAudioSystemSafely) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.Play();
  // Destroys the audio system while the world still owns a playing source. The calls below then
  // run with no system behind them and must leave the source not playing.
  rig.audio = nullptr;
  source.Pause();
  source.UnPause();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

// Runs each TEST_P above once per mode; the lambda puts the mode's name into the test name.
INSTANTIATE_TEST_SUITE_P(Modes, Source, ::testing::Values(Mode::Dummy, Mode::Silent),
                         [](const auto& p) { return audiotest::ModeName(p.param); });
