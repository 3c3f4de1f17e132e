#pragma once
// Shared by the audio tests: a temporary data root with tiny WAV clips written on the spot, an
// audio system on SDL's dummy driver or silent, and a World whose clock the tests step by hand.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace audiotest {

// A 16-bit PCM WAV of `frames` frames of a quiet tone.
std::string WavBytes(int frequency, uint32_t frames, int channels = 1);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// A fresh folder under the system temp dir, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

enum class Mode { Dummy, Silent };
std::string ModeName(Mode mode);

// Makes SDL use `driver` for audio whatever the environment says ("dummy" in these tests).
void ForceAudioDriver(const char* driver);

// Members are destroyed in reverse: the World (and its sources) before the audio system.
struct Rig {
  explicit Rig(Mode mode, eng::AudioOptions options = {});

  // data/<name>.wav lasting `seconds` at `frequency` frames per second.
  void AddClip(const std::string& name, double seconds, int frequency = 8000);
  eng::AudioSource& NewSource(const std::string& clip, const std::string& objectName = "Speaker");
  // One frame of `dt` seconds, in the engine's order: clock, objects, audio, end of frame.
  void Frame(float dt);
  void Frames(int count, float dt);

  TempDir dir;
  eng::Resources resources{dir.path()};
  std::unique_ptr<eng::Audio> audio;
  std::unique_ptr<eng::World> world;
};

}  // namespace audiotest
