// The sound manager's single persistent instance and the clips it preloads.
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "game/audio/sound_ids.h"
#include "tests/game/audio/sounds_fixture.h"

namespace soundtest {
namespace {

using game::MusicFx;
using game::SoundFx;
using game::SoundsManager;

// A persistent controller that, like the HUD, asks for the sound manager while it goes.
class AsksForSoundsOnDestroy : public eng::Component {
 public:
  // Instance() may return null during teardown, so the result is tested before use. The call
  // itself is the point: it comes at a moment when the manager has already been destroyed.
  void OnDestroy() override {
    if (SoundsManager* m = SoundsManager::Instance()) m->DestroyAudioSources();
  }
};
CASEWORK_COMPONENT(AsksForSoundsOnDestroy);

// A scene without a manager, so one found after loading it was either made on demand or carried
// over.
const nlohmann::json kRoom = {{"objects", {{{"name", "Thing"}}}}};

// The first Instance() call makes the manager, and later calls return the same one. The pointer is
// compared again after a scene change, and the component count shows that no second manager was
// made beside it.
TEST_F(SoundsFixture, InstanceIsMadeOnDemandNamedAndKeptAcrossScenes) {
  engine_->world().LoadSceneFromData("RoomA", kRoom);
  SoundsManager* first = SoundsManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "SoundsManager");
  EXPECT_EQ(engine_->world().Find("SoundsManager"), &first->gameObject());
  EXPECT_EQ(SoundsManager::Instance(), first);

  // Started before the second scene loads, so the check at the end shows that playback survives
  // the change.
  first->PlayMusic(MusicFx::MainMenu, true);
  engine_->world().LoadSceneFromData("RoomB", kRoom);
  Frames(3);
  EXPECT_EQ(SoundsManager::Instance(), first);
  EXPECT_EQ(engine_->world().FindComponents<SoundsManager>().size(), 1u);
  EXPECT_TRUE(first->IsPlaying(MusicFx::MainMenu)) << "a looping source lives on its persistent object";
}

// The manager that exists first wins, so it has to be made before the scene that brings the
// second. The frame in between gives the extra one time to go before managers are counted.
TEST_F(SoundsFixture, LaterManagerDestroysItselfAndTheFirstStays) {
  SoundsManager* first = SoundsManager::Instance();
  ASSERT_NE(first, nullptr);
  // A second manager, say one placed in a scene's data.
  engine_->world().LoadSceneFromData(
      "RoomA", {{"objects", {{{"name", "SoundsManager"}, {"components", {{{"type", "SoundsManager"}}}}}}}});
  Frames(1);
  EXPECT_EQ(SoundsManager::Instance(), first);
  EXPECT_EQ(engine_->world().FindComponents<SoundsManager>().size(), 1u);
  // Its OnDestroy must not have taken the instance with it.
  EXPECT_EQ(SoundsManager::Instance(), first);
}

// Clear destroys persistent objects too, unlike a scene load. Instance() then has to build a new
// manager with its clips available, not return the destroyed one.
TEST_F(SoundsFixture, NewManagerAfterTheWorldIsClearedAsAtRestart) {
  ASSERT_NE(SoundsManager::Instance(), nullptr);
  engine_->world().Clear();
  SoundsManager* again = SoundsManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->gameObject().IsDestroyed());
  EXPECT_NE(again->GetClip("ButtonClick"), nullptr);
}

TEST_F(SoundsFixture, ManagerAskedForDuringTeardownLeavesNoStaleInstance) {
  ASSERT_NE(SoundsManager::Instance(), nullptr);
  eng::GameObject& other = engine_->world().CreateObject("HUD");
  other.AddComponent<AsksForSoundsOnDestroy>();
  // Makes the HUD persistent like the manager. It is created after the manager, and the order in
  // which Clear takes them depends on that.
  engine_->world().DontDestroyOnLoad(&other);
  engine_->world().Clear();  // the manager goes first, then the HUD asks for it again
  // Whatever the HUD's request did in the middle of the teardown, this call has to yield a live
  // manager that the world can find by name and that can play.
  SoundsManager* again = SoundsManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->gameObject().IsDestroyed());
  EXPECT_EQ(engine_->world().Find("SoundsManager"), &again->gameObject());
  again->PlaySound(SoundFx::Bell);
  EXPECT_TRUE(again->IsPlaying(SoundFx::Bell));
}

TEST_F(SoundsFixture, QuittingYieldsNoInstanceAndPlaysNothing) {
  ASSERT_NE(SoundsManager::Instance(), nullptr);
  // Quit comes before Clear, so the manager is destroyed with the application already quitting.
  // From then on Instance() returns null instead of making another.
  engine_->Quit();
  engine_->world().Clear();  // shutdown destroys the manager while quitting
  EXPECT_TRUE(SoundsManager::applicationIsQuitting());
  EXPECT_EQ(SoundsManager::Instance(), nullptr);
  // The flag is static and outlives the world; until it is reset, Instance() stays null.
  SoundsManager::SetApplicationQuitting(false);  // the process goes on with other tests
  EXPECT_NE(SoundsManager::Instance(), nullptr);
}

TEST_F(SoundsFixture, PreloadsEveryEffectAndMusicClipThatExists) {
  SoundsManager& m = Manager();
  for (std::string_view name : game::AllSoundFxNames()) {
    if (name == "None") {
      EXPECT_EQ(m.GetClip(name), nullptr);
      continue;
    }
    game::AudioClipPtr clip = m.GetClip(name);
    ASSERT_NE(clip, nullptr) << name;
    // A clip is named by its path below the data folder without the extension, such as "Sfx/Roar",
    // but is looked up by the bare name.
    EXPECT_EQ(clip->name(), "Sfx/" + std::string(name));
    EXPECT_GT(clip->length(), 0) << name;
  }
  for (std::string_view name : game::AllMusicFxNames()) {
    // The expectation comes from the files themselves, so a narration added later is covered
    // without changing this test.
    const bool exists = fs::exists(fs::path(CASEWORK_DATA_DIR) / "Mfx" / (std::string(name) + ".ogg"));
    EXPECT_EQ(m.GetClip(name) != nullptr, exists) << name;
    if (exists) {
      EXPECT_EQ(m.GetClip(name)->name(), "Mfx/" + std::string(name));
    }
  }
  EXPECT_EQ(m.GetClip("NotASound"), nullptr);
}

TEST_F(SoundsFixture, MissingNarrationClipsAreNoErrorAtStart) {
  // The capture starts before the first Manager() call, because that call makes the manager and
  // preloads the clips.
  eng::log::Capture log;
  Manager();
  EXPECT_EQ(log.Count(eng::log::Level::Error), 0) << log.text();
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << log.text();
}

TEST_F(SoundsFixture, ManagerWithoutItsPrefabIsBuiltByHand) {
  // Removes the test's own copy, not the shipped prefab. It has to happen before the first
  // Instance() call, which would otherwise build from the prefab.
  fs::remove_all(dir_ / "data" / "Prefabs");
  SoundsManager* m = SoundsManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name, "SoundsManager");
  EXPECT_NE(m->GetClip("Roar"), nullptr);
}

}  // namespace
}  // namespace soundtest
