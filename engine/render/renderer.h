#pragma once
// Draws the frame with the SDL2 renderer: world graphics under the camera, then the UI canvases.
// Sprites are resources under the data root ("Sprites/Items/DogItems/Plunger" is
// data/Sprites/Items/DogItems/Plunger.svg or .png); SVGs are rasterised at the size drawn.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/viewport.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class BackdropCache;
class FrameFingerprint;
class Resources;
class SpriteCache;
class FontCache;
class World;
struct TextStyle;
struct DrawItem;

class Renderer {
 public:
  // `sdl` may belong to a window or to an offscreen software surface (headless);
  // `screenFormat` is that surface's pixel format (0: the window's, or ARGB8888 without one).
  Renderer(SDL_Renderer* sdl, Resources& resources, uint32_t screenFormat = 0);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  void SetViewport(const Viewport& v) { viewport_ = v; }
  const Viewport& viewport() const { return viewport_; }
  void SetClearColor(Color c) { clear_ = c; }
  void SetDebugDraw(bool on) { debugDraw_ = on; }
  // Keep what lies under a full-screen panel in a render target while it stays the same (on
  // by default; the same pixels either way).
  void SetBackdropCache(bool on) { backdropOn_ = on; }
  // The kept backdrop's pixels may be gone (render targets reset, device lost).
  void ForgetBackdrop();
  int backdropCopies() const { return backdropCopies_; }

  // Clears, draws every active graphic of the world, presents nothing (the caller does).
  // Nothing is drawn outside the canvas area (the letterbox stays the clear colour).
  void DrawWorld(const World& world, const CameraView& camera);
  // What DrawWorld would draw now, as a digest, without drawing: equal digests draw equal
  // pixels, so a frame equal to the one on screen need not be drawn again. Texts and rasters
  // it needs are still made (and count as a change).
  uint64_t Fingerprint(const World& world, const CameraView& camera);
  // While Fingerprint walks the scene: its digest so far (what is drawn before the graphic
  // asking), for a graphic that draws by other means than the primitives below; else nullptr.
  FrameFingerprint* probe() const { return probe_; }

  // Primitives used by Graphic::Draw. `toCanvas` maps the local space to canvas pixels;
  // `localRect` is the quad in local space.
  // Draws nothing (no error) when the sprite does not exist; logs the first miss of each name.
  void DrawSprite(std::string_view sprite, const Affine& toCanvas, Rect localRect, Color tint);
  void DrawRect(const Affine& toCanvas, Rect localRect, Color fill);
  void DrawRectOutline(const Affine& toCanvas, Rect localRect, Color line);
  // `width` is in the local space's units (canvas pixels for UI, world units for the world).
  void DrawPolyline(const Affine& toCanvas, const Vec2* points, int count, Color line, float width);
  // Part of the sprite: `uv` is the texture rect in 0..1, v down; a negative width or height
  // mirrors it.
  void DrawSpriteRegion(std::string_view sprite, const Affine& toCanvas, Rect localRect, Rect uv, Color tint);
  void DrawTexture(SDL_Texture* texture, const Affine& toCanvas, Rect localRect, Rect uv, Color tint);
  // The same quads with one colour per corner, blended across: the local rect's top-left,
  // top-right, bottom-right and bottom-left (y up).
  void DrawSpriteRegion(std::string_view sprite, const Affine& toCanvas, Rect localRect, Rect uv,
                        const Color corners[4]);
  void DrawRect(const Affine& toCanvas, Rect localRect, const Color corners[4]);
  // Text laid out in `localRect`, rasterised at the size it shows on screen. The bitmap is kept
  // per `owner` and made again only when the text, style, size or language changes; colour and
  // alpha are applied when drawing.
  void DrawText(const void* owner, std::string_view text, const TextStyle& style, const Affine& toCanvas,
                Rect localRect, Color color);
  // A one-line label with its top-left at `canvasPos`, `size` canvas pixels high (debug views).
  void DrawLabel(std::string_view text, Vec2 canvasPos, float size, Color color);
  // Natural size of a sprite in pixels (an SVG's declared size); {0,0} when missing.
  Vec2 SpriteSize(std::string_view sprite);
  bool HasSprite(std::string_view sprite);

  SpriteCache& sprites() { return *sprites_; }
  FontCache& fonts() { return *fonts_; }
  // Canvas pixels to screen pixels under the current viewport.
  Affine CanvasToScreen() const { return viewport_.CanvasToScreenMatrix(); }
  uint64_t frame() const { return frame_; }
  int textRasterizations() const { return textRasterizations_; }

 private:
  struct TextEntry;
  void Quad(SDL_Texture* texture, const Vec2 screen[4], Rect uv, Color tint);
  void Quad(SDL_Texture* texture, const Vec2 screen[4], Rect uv, const Color tints[4]);
  void DrawScene(const World& world, const CameraView& camera);
  // Clear, canvas clip and camera background.
  void DrawPrologue(const World& world);
  void DrawItems(const std::vector<DrawItem>& items, size_t begin, size_t end);
  // Draws the items under a full-screen panel, or copies them from the kept backdrop; how many
  // items it took care of (0: none, the caller draws everything).
  size_t DrawBackdrop(const World& world, const std::vector<DrawItem>& items);
  // Clip, colour and fill, or into the fingerprint while one is taken.
  void SetClipRect(const SDL_Rect* r);
  void FillRect(const SDL_Rect* r, Color c);
  void SetClip(bool clipped, Rect canvasClip);
  void DrawDebug(const DrawItem& item);
  void EndFrame();

  SDL_Renderer* sdl_;
  Resources& resources_;
  Viewport viewport_;
  Color clear_ = Color::Black();
  bool debugDraw_ = false;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<FontCache> fonts_;
  std::map<const void*, std::unique_ptr<TextEntry>> texts_;
  std::set<std::string, std::less<>> labelKeys_;  // stable owners for DrawLabel
  uint64_t frame_ = 0;
  int textRasterizations_ = 0;
  FrameFingerprint* probe_ = nullptr;  // set while Fingerprint walks the scene
  std::unique_ptr<BackdropCache> backdrop_;
  bool backdropOn_ = true;
  int backdropCopies_ = 0;
  uint64_t backdropRasters_ = 0;  // rasters made while walking backdrops, ever
  bool clipActive_ = false;
  Rect clipRect_;
};

}  // namespace eng
