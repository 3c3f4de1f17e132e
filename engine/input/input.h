#pragma once
// Keys, mouse and touches of the current frame, fed from SDL events.
//
// Mouse and touch are unified into pointers: the mouse buttons are pointers -1 (left), -2 (right)
// and -3 (middle), each finger is the pointer of its finger id. SDL's mouse copies of touches
// (and touch copies of the mouse) are dropped, so one finger never counts twice. Positions are
// screen pixels, origin top-left, y down.
#include <SDL_events.h>
#include <SDL_keycode.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Viewport;

// The keys callers name besides letters and digits, which are their characters ('S').
namespace keys {
inline constexpr SDL_Keycode Escape = SDLK_ESCAPE;
inline constexpr SDL_Keycode Back = SDLK_AC_BACK;  // a phone's back button
}  // namespace keys

enum class PointerButton { Left, Right, Middle };

inline constexpr int64_t kMousePointerId = -1;
// The pointer id of a mouse button: -1 left, -2 right, -3 middle.
constexpr int64_t MousePointerId(PointerButton b) { return -1 - static_cast<int64_t>(b); }
constexpr bool IsMousePointer(int64_t id) { return id <= -1 && id >= -3; }

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int64_t fingerId = 0;
  Vec2 position;       // screen pixels
  Vec2 deltaPosition;  // moved this frame
  TouchPhase phase = TouchPhase::Began;
};

// One pointer happening of this frame, in arrival order. Consecutive moves of one pointer are
// merged into the last.
struct PointerSample {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Move;
  int64_t pointerId = kMousePointerId;  // a mouse move always names the left pointer
  bool touch = false;
  PointerButton button = PointerButton::Left;  // touches count as the left button
  Vec2 position;
};

class Input {
 public:
  // Forgets what only lasts a frame: keys and buttons pressed or released, ended touches,
  // the pointer samples and the wheel.
  void BeginFrame();
  void HandleEvent(const SDL_Event& e);
  // Also takes the screen size from the viewport (fingers arrive normalised to the window).
  void HandleEvent(const SDL_Event& e, const Viewport& viewport);
  void SetScreenSize(int width, int height);

  // --- keys. Letters may be given in either case: GetKeyUp('S') == GetKeyUp(SDLK_s).
  bool GetKey(SDL_Keycode key) const;      // held now
  bool GetKeyDown(SDL_Keycode key) const;  // went down this frame
  bool GetKeyUp(SDL_Keycode key) const;    // released this frame

  // --- mouse
  Vec2 mousePosition() const { return mousePosition_; }
  bool mousePresent() const { return mousePresent_; }  // a mouse moved over the window
  bool GetMouseButton(PointerButton b) const { return mouseHeld_[Index(b)]; }
  bool GetMouseButtonDown(PointerButton b) const { return mouseDown_[Index(b)]; }
  bool GetMouseButtonUp(PointerButton b) const { return mouseUp_[Index(b)]; }
  Vec2 mouseWheel() const { return wheel_; }  // this frame; y > 0 scrolls away from the user

  // --- touches: the fingers down this frame, and those lifted this frame (phase Ended).
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch& GetTouch(int index) const;
  // With multi-touch off, a finger that comes down while another is down is ignored until lifted.
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

  // --- pointers
  // Where the last pointer (mouse or finger) was.
  Vec2 pointerPosition() const { return pointerPosition_; }
  const std::vector<PointerSample>& pointerSamples() const { return samples_; }

 private:
  static int Index(PointerButton b) { return static_cast<int>(b); }
  static SDL_Keycode Normalise(SDL_Keycode key);
  void Key(const SDL_KeyboardEvent& e, bool down);
  void MouseMotion(const SDL_MouseMotionEvent& e);
  void MouseButton(const SDL_MouseButtonEvent& e, bool down);
  void Finger(const SDL_TouchFingerEvent& e);
  void LoseFocus();
  Vec2 MouseToScreen(int x, int y, Uint32 windowId) const;
  void Push(PointerSample s);
  Touch* FindLiveTouch(int64_t fingerId);

  int screenWidth_ = 1920;
  int screenHeight_ = 1080;
  std::unordered_set<SDL_Keycode> held_, down_, up_;
  Vec2 mousePosition_;
  bool mousePresent_ = false;
  bool mouseHeld_[3] = {false, false, false};
  bool mouseDown_[3] = {false, false, false};
  bool mouseUp_[3] = {false, false, false};
  Vec2 wheel_;
  std::vector<Touch> touches_;
  std::unordered_set<int64_t> ignoredFingers_;  // came down while multi-touch was off
  bool multiTouch_ = true;
  Vec2 pointerPosition_;
  std::vector<PointerSample> samples_;
};

}  // namespace eng
