/*
 * Builds the sound files and engine parts that the audio tests run on. WavBytes assembles a sound
 * in memory, AddClip stores it under the rig's temporary folder, and NewSource makes a source that
 * refers to it by name. The rig selects the dummy driver before it constructs the audio system,
 * because the choice has to stand when the device opens. Frame then moves the clock, the objects
 * and the audio system forward together.
 */
#include "audio_fixture.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <fstream>

#include <unistd.h>

namespace audiotest {
namespace {

void Put16(std::string& out, uint32_t v) {
  // WAV numbers are stored low byte first, so 0x1234 becomes 34 12 whatever the byte order of the
  // machine.
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

std::string WavBytes(int frequency, uint32_t frames, int channels) {
  const uint32_t blockAlign = 2 * static_cast<uint32_t>(channels);
  const uint32_t dataBytes = frames * blockAlign;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus the samples.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint32_t>(channels));
  Put32(out, static_cast<uint32_t>(frequency));
  Put32(out, static_cast<uint32_t>(frequency) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    // The peak of 2000 is a small part of the 32767 that 16 bits allow. Each channel gets the same
    // sample.
    const auto sample = static_cast<int16_t>(2000 * std::sin(i * 0.3));
    for (int c = 0; c < channels; ++c) Put16(out, static_cast<uint16_t>(sample));
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart, and the counter separates folders within one
  // process. Leftovers under a reused id are removed before the folder is created.
  path_ = std::filesystem::temp_directory_path() /
          ("casework_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The overload with an error code does not throw on a failed removal, which matters in a
  // destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string ModeName(Mode mode) { return mode == Mode::Dummy ? "DummyDriver" : "Silent"; }

void ForceAudioDriver(const char* driver) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE); }

Rig::Rig(Mode mode, eng::AudioOptions options) {
  ForceAudioDriver("dummy");
  options.openDevice = mode == Mode::Dummy;
  audio = std::make_unique<eng::Audio>(resources, options);
  world = std::make_unique<eng::World>(&resources);
}

void Rig::AddClip(const std::string& name, double seconds, int frequency) {
  // Rounding keeps a product such as 0.2 * 22050 at 4410 frames, even if floating point puts it
  // just below.
  const auto frames = static_cast<uint32_t>(std::lround(seconds * frequency));
  WriteFile(dir.path() / (name + ".wav"), WavBytes(frequency, frames));
}

eng::AudioSource& Rig::NewSource(const std::string& clip, const std::string& objectName) {
  auto& source = world->CreateObject(objectName).AddComponent<eng::AudioSource>();
  source.clip = clip;
  return source;
}

void Rig::Frame(float dt) {
  world->time().Advance(dt);
  world->Update();
  // Audio comes after the objects, so a sound started or a volume changed in Update is taken up in
  // the same frame.
  audio->Update(world->time());
  world->EndFrame();
}

void Rig::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) Frame(dt);
}

}  // namespace audiotest
