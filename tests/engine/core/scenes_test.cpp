// Scenes and prefabs from data files, background loads holding activation, safe resource names.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "test_components.h"

namespace {

// The directory macro must expand to a string literal, because it is joined with the path by the
// compiler.
const char* kFixtures = CASEWORK_TEST_DIR "/fixtures/core";

// A fixed step keeps these tests independent of real time. The clock has to move before Update,
// and EndFrame closes the frame.
void Frame(eng::World& w) {
  w.time().Advance(eng::kSimulatedFrame);
  w.Update();
  w.EndFrame();
}

TEST(Scenes, LoadsFromFileWithPrefabInstances) {
  // The world holds a pointer to the resources, so they are declared first and destroyed last.
  eng::Resources res(kFixtures);
  eng::World w(&res);
  ASSERT_TRUE(w.LoadScene("First"));
  EXPECT_EQ(w.activeSceneName(), "First");
  eng::GameObject* button = w.Find("PlayButton");
  ASSERT_TRUE(button) << "prefab instance renamed by the scene";
  EXPECT_EQ(button->layer, eng::Layer::UI);
  EXPECT_FLOAT_EQ(button->transform.position.x, 300);
  EXPECT_TRUE(button->Find("Label"));
  EXPECT_TRUE(button->Find("Extra")) << "children listed on the instance are added";
  EXPECT_EQ(button->GetComponent<coretest::Recorder>()->label, "from prefab");
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  eng::Resources res(kFixtures);
  eng::World w(&res);
  ASSERT_TRUE(w.LoadScene("First"));
  auto load = w.LoadSceneAsync("Second");
  ASSERT_TRUE(load);
  // The hold is set before the first frame runs, so the load has no chance to activate early.
  load->allowSceneActivation = false;
  bool completed = false;
  load->completed = [&] { completed = true; };
  EXPECT_FALSE(w.LoadSceneAsync("First")) << "a second load while one runs is refused";
  // Starting below zero lets a first progress of 0 pass the check that it never falls.
  float last = -1;
  for (int i = 0; i < 10; ++i) {
    Frame(w);
    EXPECT_GE(load->progress(), last);
    last = load->progress();
  }
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(w.activeSceneName(), "First");
  load->allowSceneActivation = true;
  // Once allowed, a single frame must switch the scene, mark the load done and call the callback.
  Frame(w);
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(w.activeSceneName(), "Second");
  EXPECT_TRUE(w.Find("SecondThing"));
}

TEST(Scenes, MissingOrMalformedScenesAreLoggedAndKeepTheCurrentOne) {
  eng::Resources res(kFixtures);
  eng::World w(&res);
  ASSERT_TRUE(w.LoadScene("First"));
  for (const char* bad : {"Missing", "Broken", "../Scenes/First", "/etc/passwd", "Sub/First"}) {
    // A fresh capture for each name keeps the count at exactly one error per failed load, with
    // nothing carried over from the name before.
    eng::log::Capture logs;
    EXPECT_FALSE(w.LoadScene(bad)) << bad;
    EXPECT_EQ(logs.Count(eng::log::Level::Error), 1) << bad << "\n" << logs.text();
    EXPECT_EQ(w.activeSceneName(), "First");
  }
  eng::log::Capture logs;
  auto load = w.LoadSceneAsync("Broken");
  // A broken file does not show in the call that starts the load: the handle is still given out
  // and reports the failure after a frame.
  Frame(w);
  EXPECT_TRUE(load->failed());
  EXPECT_TRUE(logs.Contains("line")) << "the parser's position is reported: " << logs.text();
  EXPECT_EQ(w.activeSceneName(), "First");
}

TEST(Resources, RefusesNamesLeavingTheDataRoot) {
  // Names are segments split by forward slashes. An empty segment ("a//b", "x/", "/abs"), a "." or
  // ".." segment, a backslash or a drive prefix gets the name refused, as does an empty name.
  struct Case { const char* name; bool safe; } cases[] = {
      {"Prefabs/HUD", true}, {"Sprites/Items/DogItems", true}, {"", false}, {"..", false},
      {"Prefabs/../../etc", false}, {"/abs", false}, {"a//b", false}, {"a\\b", false},
      {"C:/x", false}, {"./x", false}, {"x/", false}};
  for (const auto& c : cases) EXPECT_EQ(eng::Resources::IsSafeName(c.name), c.safe) << c.name;
  eng::Resources res(kFixtures);
  eng::log::Capture logs;
  // Resolve applies the check itself and logs the refused name, so callers need not test names
  // first.
  EXPECT_FALSE(res.Resolve("../secret", ".json"));
  EXPECT_TRUE(logs.Contains("../secret"));
}

}  // namespace

namespace {

TEST(Resources, OverlaysAreSearchedFirstAndFallBackToTheRoot) {
  eng::Resources res(kFixtures);
  res.AddOverlay(std::string(kFixtures) + "/overlay");
  eng::World w(&res);
  ASSERT_TRUE(w.LoadScene("First"));
  // Both folders have a scene called First; this object shows that the overlay's copy was taken.
  EXPECT_TRUE(w.Find("FromOverlay"));
  ASSERT_TRUE(w.LoadScene("Second")) << "not in the overlay: taken from the root";
  EXPECT_TRUE(w.Find("SecondThing"));
  // An overlay does not loosen the name check: a path climbing out of a folder is refused here
  // too.
  EXPECT_FALSE(res.Resolve("../Scenes/First", ".json"));
}

}  // namespace
