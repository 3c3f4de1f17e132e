// The audible copy on SDL's dummy driver: channels follow the sources (start offset, live
// volume, release on stop, pause and destroy, growth), and a device that will not open.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio_fixture.h"
#include "engine/core/log.h"

using audiotest::Mode;
using audiotest::Rig;

namespace {

// The rig opens a real mixer device on the dummy driver. SetUp insists on that, because without a
// device no source gets a channel and the tests below would fail for the wrong reason.
struct Device : ::testing::Test {
  Rig rig{Mode::Dummy};
  void SetUp() override { ASSERT_TRUE(rig.audio->deviceOpen()) << "the dummy driver should always open"; }
  // Bytes of one second of the device's format.
  static Uint32 BytesPerSecond() {
    // The format is read from the open device, because SDL_mixer converts clips to it when
    // loading. At 44100 Hz, stereo and 16 bits, a second takes 44100 * 2 * 2 = 176400 bytes.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return static_cast<Uint32>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  }
};

}  // namespace

TEST_F(Device, APlayingSourceHoldsAChannelUntilItStopsPausesOrEnds) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.Play();
  // The number is copied because the source reports -1 once it lets go, and the mixer still has to
  // be asked about the old channel.
  const int channel = source.channel();
  ASSERT_GE(channel, 0);
  EXPECT_EQ(rig.audio->channelsInUse(), 1);
  EXPECT_EQ(Mix_GetChunk(channel), rig.audio->Load("Sfx/Long")->chunk());
  source.Pause();
  EXPECT_EQ(source.channel(), -1);
  EXPECT_EQ(rig.audio->channelsInUse(), 0);
  EXPECT_EQ(Mix_Playing(channel), 0);
  // Resuming takes a channel anew, and it need not be the same one, so the test asks just for a
  // valid number.
  source.UnPause();
  EXPECT_GE(source.channel(), 0);
  source.Stop();
  EXPECT_EQ(source.channel(), -1);
  EXPECT_EQ(rig.audio->channelsInUse(), 0);
  source.Play();
  rig.Frames(4, 0.25f);  // the clip's length on the game clock
  EXPECT_EQ(source.channel(), -1);
  EXPECT_EQ(rig.audio->channelsInUse(), 0);
}

TEST_F(Device, AStartPositionPlaysTheRestOfTheClip) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.SetTime(0.5);
  source.Play();
  ASSERT_GE(source.channel(), 0);
  const Mix_Chunk* full = rig.audio->Load("Sfx/Long")->chunk();
  const Mix_Chunk* part = Mix_GetChunk(source.channel());
  // Starting midway uses a second chunk that points into the full clip's samples, with abuf moved
  // forward by the bytes skipped. Nothing is copied, so the full clip's buffer must outlive the
  // partial chunk.
  ASSERT_NE(part, full);
  EXPECT_EQ(part->abuf, full->abuf + (full->alen - part->alen));
  // The skipped part of the 1 s clip is 0.5 s, hence half the bytes of a second.
  EXPECT_EQ(full->alen - part->alen, BytesPerSecond() / 2);
}

TEST_F(Device, VolumeChangesReachTheChannelWhilePlaying) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.volume = 0.5f;
  source.Play();
  // A volume of -1 makes Mix_Volume report the current value without changing it.
  EXPECT_EQ(Mix_Volume(source.channel(), -1), MIX_MAX_VOLUME / 2);
  for (float volume : {0.f, 1.f, 0.25f, 3.f, -1.f}) {
    source.volume = volume;
    // The new volume is passed on by the audio update within the frame. It is clamped first: 0.25
    // gives 32 of 128, 3 gives 128 and -1 gives 0.
    rig.Frame(0.01f);
    EXPECT_EQ(Mix_Volume(source.channel(), -1), std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)) << volume;
  }
}

TEST_F(Device, DestroyingASourceFreesItsChannel) {
  rig.AddClip("Sfx/Long", 1.0);
  auto& source = rig.NewSource("Sfx/Long");
  source.Play();
  const int channel = source.channel();
  rig.world->Destroy(&source.gameObject());
  // The channel is checked after a full frame has followed Destroy. From there on the test uses
  // the copied channel number and leaves the source alone.
  rig.Frame(0.01f);
  EXPECT_EQ(rig.audio->channelsInUse(), 0);
  EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(Device, ChannelsGrowWithTheSourcesSoundingAtOnce) {
  rig.AddClip("Sfx/Long", 1.0);
  std::vector<eng::AudioSource*> sources;
  for (int i = 0; i < 40; ++i) {
    sources.push_back(&rig.NewSource("Sfx/Long", "S" + std::to_string(i)));
    sources.back()->Play();
  }
  EXPECT_GE(rig.audio->channelsAllocated(), 40);
  EXPECT_EQ(rig.audio->channelsInUse(), 40);
  // A set drops duplicates, so 40 entries without -1 prove that no two sources share a channel and
  // none went without.
  std::set<int> channels;
  for (auto* s : sources) channels.insert(s->channel());
  EXPECT_EQ(channels.size(), 40u);
  EXPECT_FALSE(channels.count(-1));
}

TEST(DeviceLimit, BeyondTheChannelLimitSoundsAreSilentButStillTimed) {
  eng::log::Capture capture;
  // With a limit of 3, the first three sources take the channels and the last two get none. The
  // two refusals together produce a single warning.
  Rig rig{Mode::Dummy, eng::AudioOptions{.initialChannels = 2, .maxChannels = 3}};
  rig.AddClip("Sfx/Long", 1.0);
  std::vector<eng::AudioSource*> sources;
  for (int i = 0; i < 5; ++i) {
    sources.push_back(&rig.NewSource("Sfx/Long", "S" + std::to_string(i)));
    sources.back()->Play();
  }
  EXPECT_EQ(rig.audio->channelsAllocated(), 3);
  EXPECT_EQ(sources[4]->channel(), -1);
  // Playing is a matter of the game clock, so a source without a channel still counts as playing.
  EXPECT_TRUE(sources[4]->isPlaying());
  EXPECT_EQ(capture.Count(eng::log::Level::Warning), 1) << capture.text();
  // Stopping one source frees a channel, and the next Play picks it up.
  sources[0]->Stop();
  sources[4]->Play();
  EXPECT_GE(sources[4]->channel(), 0);
}

TEST(NoDevice, ADeviceThatWillNotOpenMeansSilenceLoggedOnce) {
  eng::log::Capture capture;
  audiotest::TempDir dir;
  eng::Resources resources(dir.path());
  audiotest::ForceAudioDriver("no-such-driver");
  {
    eng::Audio audio(resources);
    // The driver hint holds for the whole process, so it is set back as soon as the failed opening
    // is done. Otherwise later tests would get no device either.
    audiotest::ForceAudioDriver("dummy");
    EXPECT_FALSE(audio.deviceOpen());
    // Declared after the audio system, so the world and its sources are destroyed first.
    eng::World world(&resources);
    audiotest::WriteFile(dir.path() / "Sfx/Long.wav", audiotest::WavBytes(8000, 4000));
    auto& source = world.CreateObject("Speaker").AddComponent<eng::AudioSource>();
    source.clip = "Sfx/Long";
    for (int i = 0; i < 3; ++i) source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.channel(), -1);
    // The length comes from the file, 4000 frames at 8000 per second, and needs no device.
    EXPECT_DOUBLE_EQ(source.clipLength(), 0.5);
  }
  // Counted after the block has ended, so a warning from teardown would show up as well as one
  // from the three Play calls.
  EXPECT_EQ(capture.Count(eng::log::Level::Warning), 1) << capture.text();
  EXPECT_TRUE(capture.Contains("runs silently")) << capture.text();
}
