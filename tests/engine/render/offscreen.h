// An offscreen software renderer over an SDL surface, for drawing tests without a display.
#pragma once
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"

namespace rendertest {

// Channels run from 0 to 255.
struct Rgba {
  int r, g, b, a;
};

class Offscreen {
 public:
  explicit Offscreen(int width = 480, int height = 270, std::filesystem::path root = CASEWORK_DATA_DIR,
                     Uint32 format = SDL_PIXELFORMAT_ARGB8888)
      : resources_(std::move(root)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    // The surface's format is handed on as well, because the sprite rasters follow the channel
    // order of the screen they are drawn to.
    renderer_ = std::make_unique<eng::Renderer>(sdl_, resources_, format);
    eng::Viewport v;
    v.screenWidth = width;
    v.screenHeight = height;
    renderer_->SetViewport(v);
  }
  ~Offscreen() {
    // Teardown runs against the order of construction: SDL_DestroyRenderer frees the textures made
    // with it, so the engine renderer has to go before it, and the surface must outlive the SDL
    // renderer that draws into it.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  // The raw SDL pointers are freed in the destructor, so a copy would free them twice.
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  eng::Renderer& renderer() { return *renderer_; }
  eng::Resources& resources() { return resources_; }
  SDL_Renderer* sdl() { return sdl_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  // Fills the whole surface with one colour, as a frame's clear would.
  void Clear(eng::Color c = eng::Color::Black()) {
    SDL_SetRenderDrawColor(sdl_, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderClear(sdl_);
  }

  Rgba Pixel(int x, int y) {
    // SDL may queue draw calls; without the flush the surface could still hold the pixels from
    // before them.
    SDL_RenderFlush(sdl_);
    // The pitch is in bytes and a pixel takes four, so pitch / 4 is the step from one row to the
    // next. There is no range check: x and y must lie on the surface.
    const Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }
  // Screen pixel at a canvas point.
  Rgba CanvasPixel(eng::Vec2 canvas) {
    // On a 960x540 screen the canvas point (200, 100) becomes pixel (580, 220): half the scale,
    // measured from the centre, with y turned over.
    const eng::Vec2 s = renderer_->viewport().CanvasToScreen(canvas);
    return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  // Pixels in [x0,x1) x [y0,y1) (screen) for which `pred` holds.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(Rgba)>& pred) {
    int n = 0;
    // The range is clipped to the surface, so a caller's rectangle may hang over its edges.
    for (int y = std::max(0, y0); y < std::min(y1, height()); ++y) {
      for (int x = std::max(0, x0); x < std::min(x1, width()); ++x) n += pred(Pixel(x, y)) ? 1 : 0;
    }
    return n;
  }
  // Every pixel as stored, row by row.
  std::vector<Uint32> Snapshot() {
    SDL_RenderFlush(sdl_);
    std::vector<Uint32> out;
    for (int y = 0; y < height(); ++y) {
      // Rows are found by byte offset and cut at the width, which keeps row padding out of the
      // copy.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
      out.insert(out.end(), row, row + width());
    }
    return out;
  }
  bool SaveBmp(const char* file) { return SDL_SaveBMP(surface_, file) == 0; }

 private:
  eng::Resources resources_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<eng::Renderer> renderer_;
};

inline bool Near(Rgba p, int r, int g, int b, int tolerance = 40) {
  // Alpha is not compared. At the default tolerance a channel of 215 still passes for 255, and 214
  // does not.
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

}  // namespace rendertest
