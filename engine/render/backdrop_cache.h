#pragma once
// The part of a frame under a full-screen panel (a pause or settings panel, the item view),
// kept in a render target and copied back while it stays the same, so an animated panel over
// a still room draws only the panel. It is filled on the second frame in a row with the same
// backdrop: a room that moves every frame never pays for the extra copy.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct DrawItem;
struct Viewport;

// How many items from the bottom of `items` lie under (and include) the topmost UI graphic
// that covers the whole canvas; 0 when there is none, or when it is the last item (the frame
// digest already leaves such a frame out).
size_t BackdropEnd(const std::vector<DrawItem>& items);

class BackdropCache {
 public:
  // `format` is the pixel format of the screen the copy goes to: the same format gives the
  // same blending, so a copied backdrop matches a drawn one pixel for pixel.
  BackdropCache(SDL_Renderer* sdl, uint32_t format) : sdl_(sdl), format_(format) {}
  ~BackdropCache();
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;

  enum class Use { DrawDirect, Fill, Copy };
  // What to do with a backdrop of this digest at this screen size.
  Use Decide(uint64_t digest, int width, int height);
  // The target to draw the backdrop into after Use::Fill; nullptr when none can be made (the
  // cache then stays off for good: drawing directly is always right).
  SDL_Texture* Target();
  void Filled() { filled_ = true; }
  // Copies the kept backdrop over the whole current target; false (and forgotten) when that
  // fails, and the backdrop must be drawn.
  bool CopyToScreen();
  // The target's pixels may be gone (a lost device, a resized window).
  void Forget();
  bool broken() const { return broken_; }

 private:
  SDL_Renderer* sdl_;
  uint32_t format_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  uint64_t kept_ = 0;      // digest of the backdrop in the texture
  uint64_t previous_ = 0;  // digest of the last frame's backdrop
  bool filled_ = false;
  bool broken_ = false;
};

}  // namespace eng
