#pragma once
// Draws the frame with the SDL2 renderer: world graphics under the camera, then the UI canvases.
// Sprites are resources under the data root ("Sprites/Items/DogItems/Plunger" is
// data/Sprites/Items/DogItems/Plunger.svg or .png); SVGs are rasterised at the size drawn.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/viewport.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Resources;
class SpriteCache;
class FontCache;
class World;
struct TextStyle;

class Renderer {
 public:
  // `sdl` may belong to a window or to an offscreen software surface (headless).
  Renderer(SDL_Renderer* sdl, Resources& resources);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  void SetViewport(const Viewport& v) { viewport_ = v; }
  const Viewport& viewport() const { return viewport_; }
  void SetClearColor(Color c) { clear_ = c; }
  void SetDebugDraw(bool on) { debugDraw_ = on; }

  // Clears, draws every active graphic of the world, presents nothing (the caller does).
  void DrawWorld(const World& world, const CameraView& camera);

  // Primitives used by Graphic::Draw. `toCanvas` maps the local space to canvas pixels;
  // `localRect` is the quad in local space.
  // Draws nothing (no error) when the sprite does not exist; logs the first miss of each name.
  void DrawSprite(std::string_view sprite, const Affine& toCanvas, Rect localRect, Color tint);
  void DrawRect(const Affine& toCanvas, Rect localRect, Color fill);
  void DrawRectOutline(const Affine& toCanvas, Rect localRect, Color line);
  void DrawPolyline(const Affine& toCanvas, const Vec2* points, int count, Color line, float width);
  // Natural size of a sprite in pixels (an SVG's declared size); {0,0} when missing.
  Vec2 SpriteSize(std::string_view sprite);
  bool HasSprite(std::string_view sprite);

  SpriteCache& sprites() { return *sprites_; }
  FontCache& fonts() { return *fonts_; }

 private:
  SDL_Renderer* sdl_;
  Resources& resources_;
  Viewport viewport_;
  Color clear_ = Color::Black();
  bool debugDraw_ = false;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<FontCache> fonts_;
};

}  // namespace eng
