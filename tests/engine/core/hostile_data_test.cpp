// Data that could crash or hang the game: deep nesting, prefabs that contain themselves, links out of the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/json_limits.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace fs = std::filesystem;

namespace {

// Feeds the loader files that are too deep, too many or out of place, and expects a logged refusal
// instead of a crash or a hang. The fixture gives each test its own temporary folder with a data
// folder inside, so a test can also put files next to the data folder, where the loader must not
// reach. Tests write their files first, then start a log capture, open Resources on the data
// folder and load through it or through a World.
class HostileDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_hostile_XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so pattern holds the real folder name
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "data/Scenes");
    fs::create_directories(dir_ / "data/Prefabs");
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw, so a failed cleanup does not fail the test.
    fs::remove_all(dir_, ec);
  }
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // anything loads it. The folder in name must exist already.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "data" / name) << text; }
  fs::path dir_;
};

TEST(JsonNesting, CountsBracketsOutsideStringsAndStopsPastTheLimit) {
  struct Case {
    const char* text;
    int depth;
  };
  // The depth is the deepest point reached, so the object, array, object, array case gives 4. An
  // escaped quote does not end a string, and closing brackets without an opening one count as
  // nothing.
  const Case cases[] = {
      {"1", 0}, {"[]", 1}, {"{\"a\": [1, {\"b\": []}]}", 4}, {"\"[[[[\"", 0}, {"[\"\\\"[[\"]", 1}, {"]]]]", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::JsonNesting(c.text), c.depth) << c.text;
  const std::string deep(150000, '[');
  // Counting stops one past the limit, so the result says "too deep" and not how deep.
  EXPECT_EQ(eng::JsonNesting(deep), eng::kMaxJsonNesting + 1);
  EXPECT_FALSE(eng::ParseJson(deep + std::string(150000, ']'), nullptr));
  std::string error;
  // The brackets are not closed here either, yet the error names the nesting: depth is judged
  // before the syntax.
  EXPECT_FALSE(eng::ParseJson(deep, &error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos);
}

TEST_F(HostileDataTest, ASceneOfDeeplyNestedArraysIsRefusedNotACrash) {
  Write("Scenes/Deep.json", "{\"objects\": [" + std::string(150000, '[') + std::string(150000, ']') + "]}");
  eng::log::Capture log;
  eng::Resources res(dir_ / "data");
  eng::World w(&res);
  EXPECT_FALSE(w.LoadScene("Deep"));
  EXPECT_TRUE(log.Contains("nested deeper"));
}

TEST_F(HostileDataTest, APrefabThatContainsItselfIsBuiltOnceAndRefusedBelow) {
  // Two children that are the prefab itself would otherwise branch 2^64 ways.
  Write("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"prefab": "Prefabs/Loop"}, {"prefab": "Prefabs/Loop"}]})");
  Write("Scenes/Looping.json", R"({"objects": [{"prefab": "Prefabs/Loop", "name": "Top"}, {"name": "After"}]})");
  eng::log::Capture log;
  eng::Resources res(dir_ / "data");
  eng::World w(&res);
  ASSERT_TRUE(w.LoadScene("Looping"));
  eng::GameObject* top = w.Find("Top");
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->children().empty());
  EXPECT_TRUE(w.Find("After")) << "the rest of the scene is built";
  // One error for each of the two refused children; nothing is expanded below them.
  EXPECT_EQ(log.Count(eng::log::Level::Error), 2);
  EXPECT_TRUE(log.Contains("contains itself"));
}

TEST_F(HostileDataTest, DataThatMultipliesPastTheObjectBudgetStopsThere) {
  // Each level doubles: 2^17 objects from a few hundred bytes, no cycle involved.
  for (int i = 0; i < 17; ++i) {
    // L0 to L16 each hold two of the next level, down to the empty L17. Unlimited, that is 2^17 =
    // 131072 leaves and 262143 prefab objects in total.
    const std::string child = "{\"prefab\": \"Prefabs/L" + std::to_string(i + 1) + "\"}";
    Write("Prefabs/L" + std::to_string(i) + ".json", "{\"children\": [" + child + ", " + child + "]}");
  }
  Write("Prefabs/L17.json", "{}");
  Write("Scenes/Wide.json", R"({"objects": [{"prefab": "Prefabs/L0"}]})");
  eng::log::Capture log;
  eng::Resources res(dir_ / "data");
  eng::World w(&res);
  w.LoadScene("Wide");
  // The budget is reported once, not once for each object left out.
  EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << log.text();
  EXPECT_TRUE(log.Contains("objects; the rest is not built"));
}

TEST_F(HostileDataTest, ALinkOutOfTheDataFolderIsRefused) {
  // The content is a valid scene, so the refusals below are due to where the file lies and not to
  // what is in it.
  std::ofstream(dir_ / "secret.json") << R"({"objects": []})";
  fs::create_symlink(dir_ / "secret.json", dir_ / "data/Scenes/Escape.json");
  // A link to a folder: the path Up/secret has no link as its last part, so checking the file
  // alone would not catch it.
  fs::create_symlink(dir_, dir_ / "data/Up");
  // A link that stays inside is fine.
  Write("Scenes/Real.json", R"({"objects": [{"name": "Here"}]})");
  fs::create_symlink(dir_ / "data/Scenes/Real.json", dir_ / "data/Scenes/Alias.json");

  eng::log::Capture log;
  eng::Resources res(dir_ / "data");
  EXPECT_EQ(res.LoadJson("Scenes/Escape"), nullptr);
  EXPECT_EQ(res.LoadJson("Up/secret"), nullptr);
  EXPECT_TRUE(log.Contains("leads out of the data folder"));
  EXPECT_NE(res.LoadJson("Scenes/Alias"), nullptr);
}

}  // namespace
