// Finding, pausing, resuming, fading and destroying playing sounds by clip name.
#include "engine/tween/tween_manager.h"
#include "tests/game/audio/sounds_fixture.h"

namespace soundtest {
namespace {

using game::MusicFx;
using game::SoundFx;
using game::SoundsManager;
namespace Tools = game::Tools;

// Plays clips through a SoundsManager and checks what finding, pausing, resuming, fading and
// destroying them does to the sources it holds. A test starts clips, calls the manager with an
// enum value or a name string, lets time pass with Frames, and then reads the result through Src,
// Count and Sources. PlayMix starts five sources of different kinds, so a call aimed at one kind
// can be shown to spare the rest. Several clips may share a name, so the tests also fix which
// calls reach every copy and which reach only the first.
class SourcesFixture : public SoundsFixture {
 protected:
  // Menu music, a looping effect, a voice-over and a narration all at once.
  void PlayMix() {
    SoundsManager& m = Manager();
    m.PlayOrResumeMusic(MusicFx::MainMenu);
    m.PlayMusic(MusicFx::FanLoop, true);
    m.PlaySound(SoundFx::VacuumCleaner, true);
    ASSERT_NE(m.PlayVoiceOver(std::vector<std::string>{kVoiceEntry}), nullptr);
    m.PlayMusic(MusicFx::ChillMusic, true);
  }
};

TEST_F(SourcesFixture, DestroyAudioSourcesSparesMainMenu) {
  PlayMix();
  Manager().DestroyAudioSources();
  EXPECT_TRUE(Manager().IsPlaying(MusicFx::MainMenu));
  // The source list is expected to shrink within the call itself, while the child objects are
  // checked only after a frame has run.
  EXPECT_EQ(Manager().Sources().size(), 1u);
  Frames(1);
  ASSERT_EQ(Manager().gameObject().children().size(), 1u);
  EXPECT_EQ(Manager().gameObject().children()[0]->name, "MainMenu");
  EXPECT_TRUE(Src("MainMenu").isPlaying());
}

TEST_F(SourcesFixture, DestroyAllVoiceOversLeavesEffectsAndMusic) {
  PlayMix();
  Manager().DestroyAllVoiceOvers();
  EXPECT_FALSE(Manager().IsPlaying(kVoiceEntry));
  // Five sources were started and one was a voice-over, so four stay. ChillMusic is among them
  // because it was started through PlayMusic, not PlayVoiceOver.
  EXPECT_EQ(Manager().Sources().size(), 4u);
  for (const char* name : {"MainMenu", "FanLoop", "VacuumCleaner", "ChillMusic"}) {
    EXPECT_TRUE(Src(name).isPlaying()) << name;
  }
}

TEST_F(SourcesFixture, PauseAllThenResumeAllLeavesMainMenuPaused) {
  PlayMix();
  Manager().PauseAllAudios();
  for (eng::AudioSource* s : Manager().Sources()) EXPECT_TRUE(s->isPaused()) << s->clip;
  // Paused sounds keep their sources however long the pause lasts.
  const double voice = LengthOf("Roar");
  // The wait covers the whole clip, so a voice whose clock kept running during the pause would
  // have ended by now.
  Frames(FramesFor(voice));
  EXPECT_TRUE(Manager().IsPlaying(kVoiceEntry)) << "IsPlaying is true for a paused source";
  EXPECT_FALSE(Manager().IsAudioPlaying(std::vector<std::string>{kVoiceEntry}));

  Manager().ResumeAllAudios();
  // Resuming everything skips the main menu music; it stays paused until ResumeMusic names it
  // below.
  EXPECT_TRUE(Src("MainMenu").isPaused());
  for (const char* name : {"FanLoop", "VacuumCleaner", kVoiceEntry, "ChillMusic"}) {
    EXPECT_TRUE(Src(name).isPlaying()) << name;
  }
  // One playing name in the list is enough for true, and a name that matches nothing does not
  // spoil the answer.
  EXPECT_TRUE(Manager().IsAudioPlaying(std::vector<std::string>{"Nope", kVoiceEntry}));
  // The voice goes on from where it was paused, then its source goes.
  Frames(FramesFor(voice));
  EXPECT_FALSE(Manager().IsPlaying(kVoiceEntry));

  Manager().ResumeMusic(MusicFx::MainMenu);
  EXPECT_TRUE(Src("MainMenu").isPlaying());
}

TEST_F(SourcesFixture, PlayOrResumeMusicTwiceKeepsOneCopy) {
  SoundsManager& m = Manager();
  m.PlayOrResumeMusic(MusicFx::MainMenu);
  m.PlayOrResumeMusic(MusicFx::MainMenu);
  EXPECT_EQ(Count("MainMenu"), 1u);
  // These frames move the playhead past zero. Without them a restart could not be told from a
  // resume by the time check below.
  Frames(3);
  m.PauseMusic(MusicFx::MainMenu);
  Frames(3);
  eng::AudioSource* music = m.FindAudioSource("MainMenu");
  ASSERT_NE(music, nullptr);
  const double at = music->time();
  EXPECT_GT(at, 0);
  m.PlayOrResumeMusic(MusicFx::MainMenu);
  EXPECT_EQ(Count("MainMenu"), 1u);
  // The pointer must be unchanged: a destroyed and recreated source could also give a count of
  // one.
  EXPECT_EQ(m.FindAudioSource("MainMenu"), music);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_DOUBLE_EQ(music->time(), at) << "resumed, not restarted";
  // PlayOrResumeMusic is given no loop argument, yet the music it starts loops.
  EXPECT_TRUE(music->loop);
}

TEST_F(SourcesFixture, EffectIdAsBackgroundPlaysOnlyOnce) {
  Manager().PlayMusic(SoundFx::InterviewBkg1, true);
  // The second call adds nothing when PlayMusic is given an effect id. With a MusicFx id the same
  // pair of calls makes two copies, which the FanLoop tests below depend on.
  Manager().PlayMusic(SoundFx::InterviewBkg1, true);
  EXPECT_EQ(Count("InterviewBkg1"), 1u);
}

TEST_F(SourcesFixture, NamesMayBeGivenWithTheirFolder) {
  Manager().PlaySound(SoundFx::Roar);
  EXPECT_TRUE(Manager().IsPlaying("Roar"));
  // The folder part is ignored in the lookup, so "Sfx/Roar" and "Roar" find the same source.
  EXPECT_TRUE(Manager().IsPlaying("Sfx/Roar"));
  EXPECT_TRUE(Manager().IsPlaying(SoundFx::Roar));
  EXPECT_FALSE(Manager().IsPlaying(SoundFx::Bell));
  Manager().DestroyAudioSource("Sfx/Roar");
  EXPECT_FALSE(Manager().IsPlaying("Roar"));
}

TEST_F(SourcesFixture, DestroyByNameTakesEveryCopy) {
  // Each PlaySound call adds a source of its own, even while the same clip is still playing.
  for (int i = 0; i < 3; ++i) Manager().PlaySound(SoundFx::Roar);
  Manager().PlaySound(SoundFx::Bell);
  EXPECT_EQ(Count("Roar"), 3u);
  Manager().DestroyAudioSource(SoundFx::Roar);
  EXPECT_EQ(Count("Roar"), 0u);
  EXPECT_EQ(Count("Bell"), 1u);
}

TEST_F(SourcesFixture, PauseAndVolumeByNameReachEveryCopyResumeOnlyTheFirst) {
  Manager().PlayMusic(MusicFx::FanLoop, true);
  Manager().PlayMusic(MusicFx::FanLoop, true);
  Manager().PauseAudio("FanLoop");
  Manager().SetAudioVolume("FanLoop", 0.25f);
  for (eng::AudioSource* s : Manager().Sources()) {
    EXPECT_TRUE(s->isPaused());
    EXPECT_FLOAT_EQ(s->volume, 0.25f);
  }
  Manager().ResumeAudio("FanLoop");
  // Resume stops at the first match, so index 0 plays again while its twin at index 1 stays
  // paused.
  const auto sources = Manager().Sources();
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_TRUE(sources[1]->isPaused());
}

TEST_F(SourcesFixture, SlidersChangeWhatPlaysByKind) {
  PlayMix();
  Manager().PlayVoice(MusicFx::Progress_2);  // a narration is a music clip
  // The effects slider also governs voice-overs, which is why the voice entry is expected at 0.3
  // along with the vacuum cleaner.
  Manager().SetAllFxVolume(0.3f);
  Manager().SetAllMusicVolume(0.6f);
  struct Row { const char* name; float volume; };
  // Progress_2 was started with PlayVoice but follows the music slider at 0.6: the clip decides
  // the kind, not the method that played it.
  for (Row r : {Row{"MainMenu", 0.6f}, Row{"FanLoop", 0.6f}, Row{"ChillMusic", 0.6f}, Row{"Progress_2", 0.6f},
                Row{"VacuumCleaner", 0.3f}, Row{kVoiceEntry, 0.3f}}) {
    EXPECT_FLOAT_EQ(Src(r.name).volume, r.volume) << r.name;
  }
  EXPECT_TRUE(SoundsManager::IsAudioMusic("Sequence1_1"));
  // InterviewBkg1 is an effect by name, even though PlayMusic accepts it as a background.
  EXPECT_FALSE(SoundsManager::IsAudioMusic("InterviewBkg1"));
}

TEST_F(SourcesFixture, VolumeDownAndDestroyFadesOverThreeSecondsThenDestroysAll) {
  Manager().PlayMusic(MusicFx::FanLoop, true);
  Manager().PlayMusic(MusicFx::FanLoop, true);
  Manager().VolumeDownAndDestroyAudio("FanLoop");
  Frames(45);  // 1.5 s
  // Halfway through the three seconds the volume must lie strictly between its start of 1 and its
  // end of 0.
  const float half = Src("FanLoop").volume;
  EXPECT_GT(half, 0.f);
  EXPECT_LT(half, 1.f);
  EXPECT_FLOAT_EQ(Manager().Sources()[1]->volume, 1.f) << "only the first fades";
  Frames(FramesFor(1.5));
  // The destroy at the end goes by name, so it also takes the second copy, which never faded.
  EXPECT_EQ(Count("FanLoop"), 0u);
}

TEST_F(SourcesFixture, ChangeSmoothVolumeEndsAtMusicVolumeTimesTarget) {
  Tools::SetPrefGlobalFloat("VolumeMusic", 0.5f);
  Manager().PlayMusic(MusicFx::ChillMusic, true);
  Manager().ChangeSmoothVolume("ChillMusic", 0.4f, 1);
  Frames(FramesFor(1));
  // The target is scaled by the stored music volume: 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(Src("ChillMusic").volume, 0.2f);
  // A new fade replaces a running one.
  Manager().ChangeSmoothVolume("ChillMusic", 1, 2);
  Manager().ChangeSmoothVolume("ChillMusic", 0, 0.5f);
  // Two seconds outlast both fades. Had the first one survived, it would have ended last and left
  // the volume at 0.5 * 1 = 0.5 instead of 0.
  Frames(FramesFor(2));
  EXPECT_FLOAT_EQ(Src("ChillMusic").volume, 0.f);
}

TEST_F(SourcesFixture, DestroyedSourceTakesItsFadeWithIt) {
  Manager().PlayMusic(MusicFx::ChillMusic, true);
  Manager().ChangeSmoothVolume("ChillMusic", 0, 1);
  Manager().DestroyAudioSource(MusicFx::ChillMusic);
  Frames(FramesFor(1));  // the fade must not touch the gone source
  EXPECT_EQ(engine_->tweens().Count(), 0);
}

TEST_F(SourcesFixture, UnknownNamesAreHarmless) {
  SoundsManager& m = Manager();
  EXPECT_EQ(m.FindAudioSource("Nope"), nullptr);
  m.PauseAudio("Nope");
  m.ResumeAudio("Nope");
  m.SetAudioVolume("Nope", 0);
  m.VolumeDownAndDestroyAudio("Nope");
  m.ChangeSmoothVolume("Nope", 1, 1);
  m.DestroyAudioSource("Nope");
  // FanLoop is a real clip, but nothing plays it here, so this covers a valid id without a source.
  m.PauseMusic(MusicFx::FanLoop);
  m.ResumeMusic(MusicFx::FanLoop);
  // An empty list has no name that could be playing, so the answer is false.
  EXPECT_FALSE(m.IsAudioPlaying(std::vector<std::string>{}));
  EXPECT_TRUE(m.Sources().empty());
}

}  // namespace
}  // namespace soundtest
