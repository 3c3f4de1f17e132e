/*
 * Turns a world's draw list into SDL clips, fills, lines and textured quads in screen pixels. One
 * scene walk serves two ends: while `probe_` is null the primitives reach SDL, and while it is set
 * they feed their arguments into a digest and draw nothing. The backdrop step uses both, first
 * digesting the items under a panel, then drawing them directly, filling a kept target or copying
 * it. Text bitmaps and sprite rasters are made during either kind of walk, but they age only in
 * EndFrame, which DrawWorld runs after the scene and Fingerprint does not.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/backdrop_cache.h"
#include "engine/render/camera.h"
#include "engine/render/font_cache.h"
#include "engine/render/frame_fingerprint.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_raster.h"

namespace eng {

namespace {

constexpr uint64_t kTextIdleFrames = 300;  // a text bitmap not drawn this long is let go

// Clamps before scaling, so a colour above 1 stays at 255 and does not wrap around in the byte.
// 0.5 becomes 127.5 and rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Corners of `r` in the order top-left, top-right, bottom-right, bottom-left (local y up).
void Corners(const Affine& m, Rect r, Vec2 out[4]) {
  out[0] = m.Apply({r.x, r.y + r.h});
  out[1] = m.Apply({r.x + r.w, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y});
  out[3] = m.Apply({r.x, r.y});
}

// How many screen pixels one local unit spans (area-preserving measure).
// The canvas area on screen, in whole pixels.
SDL_Rect CanvasArea(const Viewport& v) {
  const Rect area = v.CanvasScreenRect();
  return {static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
          static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
}

// The pixel format drawn into: the one given, else the window's, else the headless default.
uint32_t ScreenFormat(SDL_Renderer* sdl, uint32_t given) {
  if (given != 0) return given;
  SDL_Window* window = sdl ? SDL_RenderGetWindow(sdl) : nullptr;
  // SDL gives no window for a renderer made on a surface, so a headless run without a given format
  // ends at ARGB8888, as does a null renderer.
  return window ? SDL_GetWindowPixelFormat(window) : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
}

// Textures blend fastest in the screen's channel order; they need alpha whether or not the
// screen has it.
uint32_t TextureFormatFor(uint32_t screen) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  // Red in the lowest byte means the screen stores its channels in ABGR order. SDL reports padded
  // 32-bit formats without alpha as 32 bits too, so they take this branch; 16-bit and 24-bit
  // screens fall through to ARGB8888.
  if (SDL_PixelFormatEnumToMasks(screen, &bpp, &r, &g, &b, &a) && bpp == 32 && r == 0x000000ff) {
    return SDL_PIXELFORMAT_ABGR8888;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

// The root of the determinant, so rotation and mirroring do not change it. A scale of 2 by 8 has
// determinant 16 and measures 4.
float UnitScale(const Affine& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

}  // namespace

// One owner's rasterised text together with the inputs it was made from; style and box are already
// in screen pixels. The entry owns its texture, so erasing it from `texts_` frees the texture,
// which must happen while the SDL renderer is alive. `valid` with a null texture means the attempt
// gave no bitmap and is not repeated until an input changes.
struct Renderer::TextEntry {
  std::string text;
  TextStyle style;
  int boxWidth = 0, boxHeight = 0;
  std::string language;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  Vec2 origin;
  uint64_t lastUse = 0;
  bool valid = false;
  ~TextEntry() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

Renderer::Renderer(SDL_Renderer* sdl, Resources& resources, uint32_t screenFormat)
    : sdl_(sdl),
      resources_(resources),
      sprites_(std::make_unique<SpriteCache>(sdl, resources, TextureFormatFor(ScreenFormat(sdl, screenFormat)))),
      fonts_(std::make_unique<FontCache>(resources)) {
  if (sdl_) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    // The output size serves as the viewport until SetViewport is called; if SDL cannot tell it,
    // the default viewport stays.
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) == 0 && w > 0 && h > 0) viewport_ = Viewport{w, h};
    // Turns a given 0 into the real format. If that is still unknown there is no backdrop cache,
    // and DrawBackdrop then leaves all drawing to DrawScene.
    screenFormat = ScreenFormat(sdl_, screenFormat);
    if (screenFormat != SDL_PIXELFORMAT_UNKNOWN) backdrop_ = std::make_unique<BackdropCache>(sdl_, screenFormat);
  }
}

// Textures go before the SDL renderer that owns them; the caller destroys that afterwards.
Renderer::~Renderer() {
  backdrop_.reset();
  texts_.clear();
  sprites_.reset();
}

void Renderer::DrawWorld(const World& world, const CameraView& camera) {
  DrawScene(world, camera);
  EndFrame();
}

// Runs the same DrawScene as a real frame with `probe_` set, so the two cannot drift apart.
// `probe_` must be null again before returning, or later drawing would go into a dead digest. The
// raster counts are running totals: a remade text changes the digest once, and it then stays equal
// while nothing else is made.
uint64_t Renderer::Fingerprint(const World& world, const CameraView& camera) {
  FrameFingerprint digest;
  probe_ = &digest;
  DrawScene(world, camera);
  probe_ = nullptr;
  // A texture's address may come back for other pixels once freed; any new raster is a change.
  digest.Add(sprites_->rasterizations());
  digest.Add(textRasterizations_);
  return digest.value();
}

void Renderer::SetClipRect(const SDL_Rect* r) {
  if (!probe_) {
    SDL_RenderSetClipRect(sdl_, r);
    return;
  }
  // The letter marks the kind of call, so a clip and a fill with the same rectangle digest
  // differently. A null rectangle adds the letter alone.
  probe_->Add('c');
  if (r) probe_->Add(*r);
}

void Renderer::FillRect(const SDL_Rect* r, Color c) {
  const SDL_Color fill = ToSdl(c);
  if (probe_) {
    probe_->Add('f');
    probe_->Add(fill);
    if (r) probe_->Add(*r);
    return;
  }
  // Fills are opaque: the colour's own alpha is not used here. A null rectangle becomes
  // SDL_RenderClear, which ignores the clip and so also reaches the letterbox.
  SDL_SetRenderDrawColor(sdl_, fill.r, fill.g, fill.b, 255);
  if (r) SDL_RenderFillRect(sdl_, r);
  else SDL_RenderClear(sdl_);
}

// Starts a frame on whatever target is set. The whole target is cleared with the clip off, then
// the canvas clip goes on and the camera's colour fills only that area. `clipActive_` is false to
// match, so unclipped items at the start need no further clip call.
void Renderer::DrawPrologue(const World& world) {
  SetClipRect(nullptr);
  clipActive_ = false;
  FillRect(nullptr, clear_);

  // Everything stays inside the canvas area; a camera's background fills it.
  const SDL_Rect areaPx = CanvasArea(viewport_);
  SetClipRect(&areaPx);
  if (const Camera* cam = CurrentCameraComponent(world)) FillRect(&areaPx, cam->backgroundColor);
}

void Renderer::DrawItems(const std::vector<DrawItem>& items, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) {
    const DrawItem& item = items[i];
    // Skipped items touch neither the clip nor the digest, so an invisible graphic that changes
    // does not make the frame count as different.
    if (item.alpha <= 0) continue;
    // An empty mask has to be dropped here, because SetClip never sets a clip smaller than one
    // pixel.
    if (item.clipped && (item.clip.w <= 0 || item.clip.h <= 0)) continue;
    SetClip(item.clipped, item.clip);
    item.graphic->Draw(*this, item.toCanvas, item.alpha);
  }
}

// Returns 0 whenever the caller must draw the whole scene, and otherwise the index of the first
// item still to be drawn. It does not run inside Fingerprint, whose digest has to cover the items
// themselves and whose `probe_` would be overwritten here.
size_t Renderer::DrawBackdrop(const World& world, const std::vector<DrawItem>& items) {
  if (!backdrop_ || !backdropOn_ || probe_) return 0;
  const size_t end = BackdropEnd(items);
  if (end == 0) return 0;
  FrameFingerprint digest;
  const int rastersBefore = sprites_->rasterizations() + textRasterizations_;
  probe_ = &digest;
  // The prologue is digested with the items, so a new clear colour, canvas area or camera
  // background also makes the kept backdrop stale.
  DrawPrologue(world);
  DrawItems(items, 0, end);
  probe_ = nullptr;
  // A raster made for the backdrop may reuse a freed texture's address: that is a change.
  // Rasters made for the panel above are not.
  backdropRasters_ += sprites_->rasterizations() + textRasterizations_ - rastersBefore;
  digest.Add(backdropRasters_);
  switch (backdrop_->Decide(digest.value(), viewport_.screenWidth, viewport_.screenHeight)) {
    case BackdropCache::Use::DrawDirect:
      return 0;
    case BackdropCache::Use::Fill: {
      SDL_Texture* target = backdrop_->Target();
      if (!target || SDL_SetRenderTarget(sdl_, target) != 0) return 0;
      // The digest walk moved `clipActive_` and `clipRect_` without setting an SDL clip. Starting
      // again with the prologue brings the recorded and the real clip back together.
      DrawPrologue(world);
      DrawItems(items, 0, end);
      SDL_SetRenderTarget(sdl_, nullptr);
      // Reported only after the target is completely drawn and the screen is the target again,
      // since the copy below draws to the screen.
      backdrop_->Filled();
      break;
    }
    case BackdropCache::Use::Copy:
      break;
  }
  // The kept picture includes the letterbox, so it is copied with no clip. If the copy fails,
  // returning 0 makes DrawScene begin again with a clear.
  SDL_RenderSetClipRect(sdl_, nullptr);
  if (!backdrop_->CopyToScreen()) return 0;
  ++backdropCopies_;
  // The state the items above expect: the canvas clip, no mask.
  const SDL_Rect areaPx = CanvasArea(viewport_);
  SDL_RenderSetClipRect(sdl_, &areaPx);
  clipActive_ = false;
  return end;
}

void Renderer::ForgetBackdrop() {
  if (backdrop_) backdrop_->Forget();
}

// Draws or digests one scene. A `first` above 0 means the backdrop already holds the prologue and
// the items before it, so clearing again would wipe them out.
void Renderer::DrawScene(const World& world, const CameraView& camera) {
  const std::vector<DrawItem> items = CollectDrawList(world, camera);
  const size_t first = DrawBackdrop(world, items);
  if (first == 0) DrawPrologue(world);
  DrawItems(items, first, items.size());
  // Lifts the last item's mask so that debug outlines are cut only by the canvas area. They are
  // drawn for every item, including transparent ones and those copied with the backdrop.
  SetClip(false, {});
  if (debugDraw_) {
    for (const DrawItem& item : items) DrawDebug(item);
  }
  SetClipRect(nullptr);
}

void Renderer::SetClip(bool clipped, Rect c) {
  // An unchanged clip is left alone, which spares an SDL call for neighbours sharing a mask. With
  // no mask before or after, the stored rectangle does not matter.
  if (clipped == clipActive_ && (!clipped || (c.x == clipRect_.x && c.y == clipRect_.y && c.w == clipRect_.w &&
                                              c.h == clipRect_.h))) {
    return;
  }
  clipActive_ = clipped;
  clipRect_ = c;
  const Rect area = viewport_.CanvasScreenRect();
  float x0 = area.x, y0 = area.y, x1 = area.x + area.w, y1 = area.y + area.h;
  if (clipped) {
    // Canvas y points up and screen y down, so the mask's upper edge `c.y + c.h` gives the smaller
    // screen y. The result is then cut to the canvas area.
    const Vec2 a = viewport_.CanvasToScreen({c.x, c.y + c.h});  // top-left on screen
    const Vec2 b = viewport_.CanvasToScreen({c.x + c.w, c.y});
    x0 = std::max(x0, a.x), y0 = std::max(y0, a.y), x1 = std::min(x1, b.x), y1 = std::min(y1, b.y);
  }
  // Rounds outward so that partly covered pixels stay visible: 10.4 to 20.2 becomes x 10 with
  // width 11. A mask outside the area would give a negative size, so each side is held at 1 or
  // more.
  const SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                   std::max(1, static_cast<int>(std::ceil(x1) - std::floor(x0))),
                   std::max(1, static_cast<int>(std::ceil(y1) - std::floor(y0)))};
  SetClipRect(&r);
}

void Renderer::DrawDebug(const DrawItem& item) {
  const bool hot = item.ui ? item.graphic->raycastTarget : true;
  // Green marks UI graphics that take raycasts, blue those that do not, and yellow marks world
  // graphics.
  const Color line = item.ui ? (hot ? Color{0.2f, 1, 0.3f, 1} : Color{0.2f, 0.6f, 1, 1}) : Color{1, 0.85f, 0.1f, 1};
  const Rect r = item.graphic->LocalRect();
  DrawRectOutline(item.toCanvas, r, line);
  const Vec2 corner = item.toCanvas.Apply({r.x, r.y + r.h});
  DrawLabel(item.graphic->gameObject().name, corner, 14, line);
}

// Ages the caches once per drawn frame. A text last used in frame 100 is still there at frame 400
// and goes when the counter reaches 401.
void Renderer::EndFrame() {
  ++frame_;
  sprites_->EndFrame();
  fonts_->Trim();
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second->lastUse + kTextIdleFrames < frame_) it = texts_.erase(it);
    else ++it;
  }
}

// --- primitives

void Renderer::Quad(SDL_Texture* texture, const Vec2 p[4], Rect uv, Color tint) {
  if (tint.a <= 0) return;
  const Color tints[4] = {tint, tint, tint, tint};
  Quad(texture, p, uv, tints);
}

// The last stage for sprites, text, filled rectangles and thick lines. `p` is in screen pixels, in
// the order Corners writes. A quad is dropped only if all four corners are transparent, since one
// visible corner still blends across it.
void Renderer::Quad(SDL_Texture* texture, const Vec2 p[4], Rect uv, const Color tints[4]) {
  if (tints[0].a <= 0 && tints[1].a <= 0 && tints[2].a <= 0 && tints[3].a <= 0) return;
  // Off-screen quads cost nothing.
  const float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
  const float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
  // This also holds in a digest walk, so something moving wholly off-screen does not change the
  // digest.
  if (maxX < 0 || maxY < 0 || minX > viewport_.screenWidth || minY > viewport_.screenHeight) return;
  // Texture v runs down, so `uv.y` belongs to the top corners. A negative width or height swaps
  // the ends and thereby mirrors the picture.
  const SDL_FPoint t[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{p[i].x, p[i].y}, ToSdl(tints[i]), t[i]};
  if (probe_) {
    probe_->Add(texture);
    probe_->Add(v);
    return;
  }
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_RenderGeometry(sdl_, texture, v, 4, kIndices, 6) != 0) {
    // One warning for the whole run, so a failing device does not fill the log on every quad.
    static bool warned = false;
    if (!warned) {
      warned = true;
      log::Warning("Drawing failed: ", SDL_GetError());
    }
  }
}

void Renderer::DrawSprite(std::string_view sprite, const Affine& toCanvas, Rect localRect, Color tint) {
  DrawSpriteRegion(sprite, toCanvas, localRect, {0, 0, 1, 1}, tint);
}

void Renderer::DrawSpriteRegion(std::string_view sprite, const Affine& toCanvas, Rect localRect, Rect uv, Color tint) {
  if (tint.a <= 0) return;
  const Color tints[4] = {tint, tint, tint, tint};
  DrawSpriteRegion(sprite, toCanvas, localRect, uv, tints);
}

void Renderer::DrawSpriteRegion(std::string_view sprite, const Affine& toCanvas, Rect localRect, Rect uv,
                                const Color tints[4]) {
  // Only an exact zero is refused; a negative size goes on, with its absolute value used for the
  // raster size.
  if (localRect.w == 0 || localRect.h == 0) return;
  const Affine screen = CanvasToScreen() * toCanvas;
  // The size the whole sprite shows at decides the raster, not the visible part.
  const float sx = std::hypot(screen.a, screen.b) * std::abs(localRect.w) / std::max(std::abs(uv.w), 1e-3f);
  // A quad 50 pixels wide that shows a quarter of the sprite asks for a raster 200 pixels wide.
  // Lengths are taken along the transformed axes, so rotation does not shrink the request, and the
  // floor of 0.001 avoids dividing by zero.
  const float sy = std::hypot(screen.c, screen.d) * std::abs(localRect.h) / std::max(std::abs(uv.h), 1e-3f);
  SDL_Texture* texture = sprites_->Texture(sprite, {sx, sy});
  if (!texture) return;
  Vec2 p[4];
  Corners(screen, localRect, p);
  Quad(texture, p, uv, tints);
}

void Renderer::DrawTexture(SDL_Texture* texture, const Affine& toCanvas, Rect localRect, Rect uv, Color tint) {
  if (!texture) return;
  Vec2 p[4];
  Corners(CanvasToScreen() * toCanvas, localRect, p);
  Quad(texture, p, uv, tint);
}

void Renderer::DrawRect(const Affine& toCanvas, Rect localRect, Color fill) {
  Vec2 p[4];
  Corners(CanvasToScreen() * toCanvas, localRect, p);
  // With a null texture SDL fills with the vertex colours alone, so the uv has no effect.
  Quad(nullptr, p, {0, 0, 1, 1}, fill);
}

void Renderer::DrawRect(const Affine& toCanvas, Rect localRect, const Color corners[4]) {
  Vec2 p[4];
  Corners(CanvasToScreen() * toCanvas, localRect, p);
  Quad(nullptr, p, {0, 0, 1, 1}, corners);
}

void Renderer::DrawRectOutline(const Affine& toCanvas, Rect localRect, Color line) {
  Vec2 p[4];
  Corners(CanvasToScreen() * toCanvas, localRect, p);
  // The first corner is repeated to close the loop. SDL draws these lines one pixel thick at any
  // scale.
  const SDL_FPoint pts[5] = {{p[0].x, p[0].y}, {p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[3].x, p[3].y}, {p[0].x, p[0].y}};
  const SDL_Color c = ToSdl(line);
  if (probe_) {
    probe_->Add(pts);
    probe_->Add(c);
    return;
  }
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLinesF(sdl_, pts, 5);
}

void Renderer::DrawPolyline(const Affine& toCanvas, const Vec2* points, int count, Color line, float width) {
  if (!points || count < 2 || line.a <= 0) return;
  const Affine screen = CanvasToScreen() * toCanvas;
  // The width in screen pixels picks the method: a width of 2 at scale 0.5 is 1 pixel and uses SDL
  // lines, while at scale 3 it is 6 pixels and each segment becomes a quad.
  const float thickness = width * UnitScale(screen);
  std::vector<Vec2> s(count);
  for (int i = 0; i < count; ++i) s[i] = screen.Apply(points[i]);
  if (thickness <= 1.5f) {
    std::vector<SDL_FPoint> pts(count);
    for (int i = 0; i < count; ++i) pts[i] = {s[i].x, s[i].y};
    const SDL_Color c = ToSdl(line);
    if (probe_) {
      probe_->AddBytes(pts.data(), pts.size() * sizeof(SDL_FPoint));
      probe_->Add(c);
      return;
    }
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLinesF(sdl_, pts.data(), count);
    return;
  }
  const float half = thickness * 0.5f;
  for (int i = 0; i + 1 < count; ++i) {
    const Vec2 d = s[i + 1] - s[i];
    const float len = d.Length();
    // Repeated points have no direction, and the division by `len` below needs a length above
    // zero.
    if (len <= 0) continue;
    // Each segment is a quad, extended by half the width so corners close.
    const Vec2 along = d / len * half;
    // `along` turned by a right angle; it keeps the length of half the thickness, so adding and
    // subtracting it gives the two long sides.
    const Vec2 n{-along.y, along.x};
    const Vec2 a = s[i] - along, b = s[i + 1] + along;
    const Vec2 q[4] = {a + n, b + n, b - n, a - n};
    Quad(nullptr, q, {0, 0, 1, 1}, line);
  }
}

Vec2 Renderer::SpriteSize(std::string_view sprite) { return sprites_->NaturalSize(sprite); }
bool Renderer::HasSprite(std::string_view sprite) { return sprites_->Has(sprite); }

// --- text

void Renderer::DrawText(const void* owner, std::string_view text, const TextStyle& style, const Affine& toCanvas,
                        Rect localRect, Color color) {
  if (text.empty() || color.a <= 0) return;
  const Affine screen = CanvasToScreen() * toCanvas;
  const float s = UnitScale(screen);
  // Written as a negation so that NaN is refused too. `s` is a divisor further down.
  if (!(s > 1e-4f)) return;
  TextStyle scaled = style;
  scaled.fontSize = style.fontSize * s;
  scaled.minFontSize = style.minFontSize * s;
  const int boxW = static_cast<int>(std::lround(localRect.w * s));
  const int boxH = static_cast<int>(std::lround(localRect.h * s));

  // Each owner has one slot, so an owner drawing two different texts in a frame would have both
  // rasterised again every time. `lastUse` is refreshed in digest walks as well.
  auto& slot = texts_[owner];
  if (!slot) slot = std::make_unique<TextEntry>();
  TextEntry& e = *slot;
  e.lastUse = frame_;
  if (!e.valid || e.text != text || !(e.style == scaled) || e.boxWidth != boxW || e.boxHeight != boxH ||
      e.language != fonts_->language()) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.text = std::string(text);
    e.style = scaled;
    e.boxWidth = boxW;
    e.boxHeight = boxH;
    e.language = fonts_->language();
    // Set before the attempt, so a text that yields no bitmap is not laid out again each frame.
    // The count also rises whatever the outcome, which makes Fingerprint report a change.
    e.valid = true;
    ++textRasterizations_;
    const TextLayoutResult layout = LayoutText(*fonts_, text, scaled, {static_cast<float>(boxW), static_cast<float>(boxH)});
    TextBitmap bitmap = RasterizeText(layout);
    if (bitmap.surface) {
      e.texture = SDL_CreateTextureFromSurface(sdl_, bitmap.surface);
      e.width = bitmap.surface->w;
      e.height = bitmap.surface->h;
      e.origin = bitmap.origin;
      SDL_FreeSurface(bitmap.surface);
      if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
      }
    }
  }
  if (!e.texture) return;
  // The bitmap's pixels back in local units; its top-left sits `origin` below the box's top-left.
  const Rect placed{localRect.x + e.origin.x / s, localRect.y + localRect.h - (e.origin.y + e.height) / s, e.width / s,
                    e.height / s};
  DrawTexture(e.texture, toCanvas, placed, {0, 0, 1, 1}, color);
}

void Renderer::DrawLabel(std::string_view text, Vec2 canvasPos, float size, Color color) {
  if (text.empty()) return;
  auto key = labelKeys_.find(text);
  // The address of the stored string serves as the text's owner. Set nodes do not move when others
  // are added, so it stays the same from frame to frame, and equal labels share one slot.
  if (key == labelKeys_.end()) key = labelKeys_.emplace(text).first;
  TextStyle style;
  style.fontSize = size;
  style.wrap = false;
  style.richText = false;
  // A box one line high below the point; the text may run past its zero width.
  const Affine at = Affine::From(canvasPos, {1, 1}, 0);
  DrawText(&*key, text, style, at, {0, -size * 1.3f, 0, size * 1.3f}, color);
}

}  // namespace eng
