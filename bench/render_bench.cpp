// Costs of the render path's parts: text layout per script, rasterising text and SVGs, and
// collecting the draw list of a large scene.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/font_cache.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text_layout.h"

namespace {

eng::Resources& Data() {
  static eng::Resources resources(CASEWORK_DATA_DIR);
  return resources;
}

void BM_LayoutParagraph(benchmark::State& state, const char* text) {
  eng::FontCache fonts(Data());
  eng::TextStyle style;
  style.fontSize = 36;
  for (auto _ : state) benchmark::DoNotOptimize(eng::LayoutText(fonts, text, style, {900, 0}));
}
BENCHMARK_CAPTURE(BM_LayoutParagraph, latin,
                  "The <b>plunger</b> does not fit the drawer. Maybe something smaller would open it, "
                  "or a tool from the kitchen. I should look around the house once more.");
BENCHMARK_CAPTURE(BM_LayoutParagraph, cyrillic,
                  "Вантуз не подходит к ящику. Может быть, что-то поменьше откроет его, или инструмент с кухни.");
BENCHMARK_CAPTURE(BM_LayoutParagraph, japanese,
                  "ラバーカップは引き出しに合わない。もっと小さいものなら開けられるかもしれない。台所の道具はどうだろう。");

struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<eng::Renderer> renderer = std::make_unique<eng::Renderer>(sdl, Data());
  ~Offscreen() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

// A text whose content changes every frame (a counter): layout plus rasterising plus upload.
void BM_TextRebuild(benchmark::State& state) {
  Offscreen o;
  eng::TextStyle style;
  style.fontSize = 36;
  int n = 0;
  for (auto _ : state) {
    o.renderer->DrawText(&o, "Score " + std::to_string(n++), style, {}, {-300, -50, 600, 100}, eng::Color::White());
  }
}
BENCHMARK(BM_TextRebuild);

// Rasterising an SVG at a new size each time (the cache is cleared between draws).
void BM_SvgRasterise(benchmark::State& state) {
  Offscreen o;
  const float side = static_cast<float>(state.range(0));
  for (auto _ : state) {
    o.renderer->sprites().Clear();
    o.renderer->DrawSprite("Sprites/Sample/Badge", {}, {0, 0, side, side}, eng::Color::White());
  }
}
BENCHMARK(BM_SvgRasterise)->Arg(128)->Arg(512)->Arg(1024);

void BM_CollectDrawList(benchmark::State& state) {
  eng::World world;
  nlohmann::json objects = nlohmann::json::array();
  const int count = static_cast<int>(state.range(0));
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    objects.push_back({{"name", "S" + std::to_string(i)}, {"position", {i % 20, i / 20}},
                       {"components", {{{"type", "SpriteRenderer"}, {"sprite", "x"}, {"sortingOrder", i % 5}}}}});
    children.push_back({{"name", "U" + std::to_string(i)}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "x"}}}}});
  }
  objects.push_back({{"name", "UI"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}}}, {"children", children}});
  world.LoadSceneFromData("Bench", {{"objects", objects}});
  for (auto _ : state) benchmark::DoNotOptimize(eng::CollectDrawList(world, {}));
}
BENCHMARK(BM_CollectDrawList)->Arg(100)->Arg(1000);

// Blending one translucent 96x96 texture 200 times onto a 1280x720 ARGB8888 screen, unscaled
// and scaled 1.5x, with the texture in the screen's layout (ARGB8888) or in the one SVG decoding
// gives (ABGR8888): what keeping rasters in the screen's layout saves.
void BM_BlendTexture(benchmark::State& state) {
  const Uint32 format = state.range(0) == 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
  const float scale = state.range(1) == 0 ? 1.f : 1.5f;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(screen);
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, format);
  SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 200, 120, 40, 160));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, image);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      const SDL_FRect to{static_cast<float>((i % 20) * 60), static_cast<float>((i / 20) * 60), 96 * scale, 96 * scale};
      SDL_RenderCopyF(sdl, texture, nullptr, &to);
    }
    SDL_RenderFlush(sdl);
  }
  Uint32 used = 0;
  SDL_QueryTexture(texture, &used, nullptr, nullptr, nullptr);
  state.SetLabel(SDL_GetPixelFormatName(used));
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(image);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_BlendTexture)->ArgNames({"abgr", "scaled"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
