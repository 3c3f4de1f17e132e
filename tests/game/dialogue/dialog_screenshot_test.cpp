// A headless picture of a three-choice menu over the sample backdrop, to judge the layout. With
// CASEWORK_DOCS_DIR set, the picture is also written there as dialogue_menu.png.
#include "tests/game/dialogue/presenter_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace presentertest {
namespace {

class DialogScreenshotTest : public PresenterTest {};

TEST_F(DialogScreenshotTest, AThreeChoiceMenuOverTheSampleBackdrop) {
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthographicSize", 5.4}}}}});
  objects.push_back({{"name", "Backdrop"},
                     {"size", {19.2, 10.8}},
                     {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Demo/backdrop"}}}}});
  objects.push_back({{"prefab", "Prefabs/Common/Dialog"}});
  engine_->world().LoadSceneFromData("DialogMenu", {{"objects", objects}});
  d = game::DialogController::Find(engine_->world());
  ASSERT_NE(d, nullptr);
  Frames(2);
  d->ShowOptions("shot.menu");
  Frames(2);
  ASSERT_EQ(Choices().size(), 3u);

  std::vector<fs::path> files{dir_ / "dialogue_menu.png"};
  if (const char* docs = std::getenv("CASEWORK_DOCS_DIR")) files.push_back(fs::path(docs) / "dialogue_menu.png");
  for (const fs::path& file : files) {
    ASSERT_TRUE(engine_->Screenshot(file)) << file;
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << file;
    EXPECT_GT(shot->w, 0);
    SDL_FreeSurface(shot);
  }

  // A line of the conversation in the same place.
  d->HideOptions();
  d->ShowDialog("shot.line");
  Frames(1);
  EXPECT_TRUE(engine_->Screenshot(dir_ / "dialogue_line.png"));
}

}  // namespace
}  // namespace presentertest
