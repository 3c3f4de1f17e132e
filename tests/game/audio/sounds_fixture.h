#pragma once
// A headless engine over a data folder holding the game's effect and music clips, a voice-over
// for the Dog mission and the manager's prefab, with a fresh save store bound to Tools.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/runtime/engine.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace soundtest {

namespace fs = std::filesystem;

// The one voice-over the fixture ships: "Vfx/Dog/vo_dog_test", a copy of the Roar effect.
inline constexpr const char* kVoiceEntry = "vo_dog_test";

class SoundsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_sound_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const fs::path data = CASEWORK_DATA_DIR;
    fs::create_directories(dir_ / "data" / "Vfx" / "Dog");
    fs::create_directories(dir_ / "save");
    // Copies, not links: the game refuses data that leads out of its data folder.
    for (const char* folder : {"Sfx", "Mfx", "Prefabs"}) fs::copy(data / folder, dir_ / "data" / folder, fs::copy_options::recursive);
    fs::copy_file(data / "Sfx" / "Roar.ogg", dir_ / "data" / "Vfx" / "Dog" / (std::string(kVoiceEntry) + ".ogg"));

    eng::EngineConfig c;
    c.dataRoot = dir_ / "data";
    c.saveDir = dir_ / "save";
    c.headless = true;
    engine_ = std::make_unique<eng::Engine>(c);
    game::SoundsManager::SetApplicationQuitting(false);  // each test is a new run of the game
    game::BindGameEngine(engine_.get());
    game::Prefs::Bind(&engine_->prefs());
    game::Tools::SetPrefGlobalString("CurrentMission", "Dog");
  }

  void TearDown() override {
    engine_.reset();  // the manager goes with the world
    game::Prefs::Bind(nullptr);
    game::BindGameEngine(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
  }
  // Whole frames that cover `seconds`, plus one so that an end falling on a frame is seen.
  static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / eng::kSimulatedFrame)) + 1; }

  game::SoundsManager& Manager() {
    game::SoundsManager* m = game::SoundsManager::Instance();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  double LengthOf(std::string_view name) {
    game::AudioClipPtr clip = Manager().GetClip(name);
    EXPECT_NE(clip, nullptr) << name;
    return clip ? clip->length() : 0;
  }
  // The first source of that clip; a missing one is a test failure and reads as a stopped
  // source at volume -1, so one regression does not bring down the whole run.
  const eng::AudioSource& Src(std::string_view name) {
    if (eng::AudioSource* s = Manager().FindAudioSource(name)) return *s;
    ADD_FAILURE() << "no source of " << name;
    missing_.volume = -1;
    return missing_;
  }
  size_t Count(std::string_view name) {
    size_t n = 0;
    for (eng::AudioSource* s : Manager().Sources()) n += game::SoundsManager::ClipName(s->clip) == name;
    return n;
  }

  fs::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  eng::AudioSource missing_;
};

}  // namespace soundtest
