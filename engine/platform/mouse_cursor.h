#pragma once
// The system's mouse pointer drawn as a picture of the game's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Cursor;

namespace eng::platform {

class MouseCursor {
 public:
  // A cursor of the RGBA picture (rows from the top, 4 bytes a pixel), its hot spot at the
  // top-left corner. nullptr, with `error` saying why, when the system cannot make it.
  static std::unique_ptr<MouseCursor> Make(int width, int height, const std::vector<uint8_t>& rgba,
                                           std::string& error);
  ~MouseCursor();
  MouseCursor(const MouseCursor&) = delete;
  MouseCursor& operator=(const MouseCursor&) = delete;

  // The mouse pointer becomes this picture.
  void Show() const;

 private:
  explicit MouseCursor(SDL_Cursor* cursor) : cursor_(cursor) {}
  SDL_Cursor* cursor_;
};

// The system's own arrow again; nothing when video is not running.
void ShowDefaultCursor();

}  // namespace eng::platform
