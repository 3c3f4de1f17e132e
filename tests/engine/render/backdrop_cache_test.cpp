// The backdrop kept under a full-screen panel: where it ends, and that frames drawn with it are
// the very pixels of frames drawn without it, while the panel or the room changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/render/backdrop_cache.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "offscreen.h"

using eng::Color;
using nlohmann::json;
using rendertest::Offscreen;

namespace {

// A flat quad of its colour, with a line of text on it when it has one.
class Plate : public eng::Graphic {
 public:
  std::string text;
  void Draw(eng::Renderer& r, const eng::Affine& toCanvas, float alpha) override {
    Color c = color;
    c.a *= alpha;
    r.DrawRect(toCanvas, LocalRect(), c);
    if (text.empty()) return;
    eng::TextStyle style;
    style.fontSize = 40;
    r.DrawText(this, text, style, toCanvas, LocalRect(), Color{1, 1, 1, alpha});
  }
  static void Describe(eng::TypeBuilder<Plate>& t) { t.Field<Color>("color", &Plate::color).Field("text", &Plate::text); }
};
CASEWORK_COMPONENT(Plate);

json PlateObject(const char* name, eng::Vec2 size, const char* color, float rotation = 0) {
  return {{"name", name}, {"size", {size.x, size.y}}, {"rotation", rotation},
          {"components", {{{"type", "Plate"}, {"color", color}}}}};
}

// A room (a camera, a sprite) and a pause-like canvas: a dimming panel over the whole canvas, a
// window with a caption, a small spinner on top.
json PausedRoom(json panel = PlateObject("Panel", {1920, 1080}, "#000000aa")) {
  json cam = {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"backgroundColor", "#203040"}}}}};
  json sprite = {{"name", "Square"}, {"position", {1, 0}}, {"size", {2, 2}},
                 {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Sample/TwoTone"}}}}};
  json window = PlateObject("Window", {800, 500}, "#806040ff");
  window["components"][0]["text"] = "Paused";
  json ui = {{"name", "Pause"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}, {"sortingOrder", 10}}}},
             {"children", json::array({panel, window, PlateObject("Spinner", {80, 80}, "#40ff40ff", 10)})}};
  return {{"objects", {cam, sprite, ui}}};
}

TEST(BackdropEnd, EndsAfterTheTopmostFullCanvasPanel) {
  struct Case {
    const char* what;
    json panel;
    size_t end;  // items: Square, Panel, Window, Spinner
  };
  const Case cases[] = {
      {"dimming panel", PlateObject("Panel", {1920, 1080}, "#000000aa"), 2},
      {"larger than the canvas", PlateObject("Panel", {2400, 1300}, "#000000aa"), 2},
      {"short of the canvas", PlateObject("Panel", {1900, 1080}, "#000000aa"), 0},
      {"rotated", PlateObject("Panel", {1920, 1080}, "#000000aa", 5), 0},
  };
  for (const Case& c : cases) {
    eng::World world;
    world.LoadSceneFromData("T", PausedRoom(c.panel));
    const auto items = eng::CollectDrawList(world, eng::CurrentCamera(world));
    ASSERT_EQ(items.size(), 4u) << c.what;
    EXPECT_EQ(eng::BackdropEnd(items), c.end) << c.what;
  }
}

TEST(BackdropEnd, NoneForAWorldBackgroundOrATopmostCover) {
  eng::World world;
  json cam = {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}};
  json room = {{"name", "Room"}, {"size", {19.2, 10.8}}, {"components", {{{"type", "Plate"}, {"color", "#ffffffff"}}}}};
  json curtain = {{"name", "Curtain"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}}},
                  {"children", json::array({PlateObject("Black", {1920, 1080}, "#000000ff")})}};
  world.LoadSceneFromData("T", {{"objects", {cam, room, curtain}}});
  EXPECT_EQ(eng::BackdropEnd(eng::CollectDrawList(world, eng::CurrentCamera(world))), 0u);
}

// Frames of the paused room drawn with the kept backdrop and without it, side by side.
TEST(BackdropCache, FramesMatchDrawingEverything) {
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    Offscreen kept(480, 270, CASEWORK_DATA_DIR, format), drawn(480, 270, CASEWORK_DATA_DIR, format);
    drawn.renderer().SetBackdropCache(false);
    eng::World world;
    world.LoadSceneFromData("T", PausedRoom());
    eng::GameObject& spinner = *world.Find("Pause/Spinner");
    eng::GameObject& square = *world.Find("Square");
    for (int frame = 0; frame < 8; ++frame) {
      spinner.transform.rotation += 7;  // the panel moves every frame
      if (frame == 3) square.transform.position.x -= 0.3f;  // and once the room under it
      if (frame == 6) world.Find("Pause/Window")->GetComponent<Plate>()->text = "Paused!";
      kept.renderer().DrawWorld(world, eng::CurrentCamera(world));
      drawn.renderer().DrawWorld(world, eng::CurrentCamera(world));
      ASSERT_EQ(kept.Snapshot(), drawn.Snapshot()) << "frame " << frame;
    }
    // Drawn, kept, copied; the room moved: drawn, kept, then copied on (the new caption is
    // above the backdrop).
    EXPECT_EQ(kept.renderer().backdropCopies(), 6);
    EXPECT_EQ(drawn.renderer().backdropCopies(), 0);
  }
}

TEST(BackdropCache, ForgottenAfterLostTargetsOrAResize) {
  Offscreen kept(480, 270);
  eng::World world;
  world.LoadSceneFromData("T", PausedRoom());
  auto draw = [&] { kept.renderer().DrawWorld(world, eng::CurrentCamera(world)); };
  draw();
  draw();
  EXPECT_EQ(kept.renderer().backdropCopies(), 1);
  kept.renderer().ForgetBackdrop();
  draw();  // drawn again, kept on the next frame
  EXPECT_EQ(kept.renderer().backdropCopies(), 1);
  draw();
  EXPECT_EQ(kept.renderer().backdropCopies(), 2);
  kept.renderer().SetViewport(eng::Viewport{400, 270});
  draw();
  EXPECT_EQ(kept.renderer().backdropCopies(), 2);
}

}  // namespace
