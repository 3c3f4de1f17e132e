/*
 * Wraps an SDL cursor made from raw pixels in an object that owns it and frees it when destroyed.
 */
#include "engine/platform/mouse_cursor.h"

#include <SDL.h>

namespace eng::platform {

std::unique_ptr<MouseCursor> MouseCursor::Make(int width, int height, const std::vector<uint8_t>& rgba,
                                               std::string& error) {
  // Widening before multiplying keeps a large picture from overflowing int; 2 by 2 needs exactly
  // 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "the picture is empty or not RGBA";
    return nullptr;
  }
  // The cursor copies the pixels, so the surface only borrows them for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
  // Freed before the cursor is checked, so the failing path releases it too.
  SDL_FreeSurface(surface);
  if (!cursor) {
    error = SDL_GetError();
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<MouseCursor>(new MouseCursor(cursor));
}

MouseCursor::~MouseCursor() { SDL_FreeCursor(cursor_); }

void MouseCursor::Show() const { SDL_SetCursor(cursor_); }

void ShowDefaultCursor() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
}

}  // namespace eng::platform
