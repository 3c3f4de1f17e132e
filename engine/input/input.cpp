/*
 * Turns SDL events into the keyboard, mouse and touch state that is polled during a frame.
 * BeginFrame has to run before the frame's events, because it wipes what the last frame reported;
 * HandleEvent then sorts each event to a handler. Mouse and finger handlers update their own state
 * and also feed Push, which builds one ordered list of pointer samples. LoseFocus closes whatever
 * is still held, since no release will arrive for it.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>

#include "engine/render/viewport.h"

namespace eng {

// Held keys and buttons survive this call. A touch that ended stays in touches_ until here, so
// readers get one frame to see its last phase; the remaining fingers start over as Stationary with
// no movement.
void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  for (int i = 0; i < 3; ++i) mouseDown_[i] = mouseUp_[i] = false;
  wheel_ = {};
  samples_.clear();
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

// A size of zero or less keeps the last good one, because finger positions are multiplied by it.
void Input::SetScreenSize(int width, int height) {
  if (width > 0 && height > 0) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
}

void Input::HandleEvent(const SDL_Event& e, const Viewport& viewport) {
  // The size goes first: the handlers scale positions by it.
  SetScreenSize(viewport.screenWidth, viewport.screenHeight);
  HandleEvent(e);
}

void Input::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: Key(e.key, true); break;
    case SDL_KEYUP: Key(e.key, false); break;
    case SDL_MOUSEMOTION: MouseMotion(e.motion); break;
    case SDL_MOUSEBUTTONDOWN: MouseButton(e.button, true); break;
    case SDL_MOUSEBUTTONUP: MouseButton(e.button, false); break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      {
        // SDL reports a flipped direction when the system reverses scrolling; the sign undoes
        // that. Several wheel events in one frame add up.
        const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        wheel_ += Vec2{e.wheel.preciseX, e.wheel.preciseY} * sign;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Finger(e.tfinger); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) mousePresent_ = false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
      break;
    case SDL_APP_WILLENTERBACKGROUND: LoseFocus(); break;
    default: break;
  }
}

// SDL's letter keycodes are lower case, so 'S' (83) becomes 83 - 65 + 97 = 115, 's'. Storing and
// asking both pass through here, or the sets would miss.
SDL_Keycode Input::Normalise(SDL_Keycode key) {
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

bool Input::GetKey(SDL_Keycode key) const { return held_.contains(Normalise(key)); }
bool Input::GetKeyDown(SDL_Keycode key) const { return down_.contains(Normalise(key)); }
bool Input::GetKeyUp(SDL_Keycode key) const { return up_.contains(Normalise(key)); }

void Input::Key(const SDL_KeyboardEvent& e, bool down) {
  const SDL_Keycode key = Normalise(e.keysym.sym);
  if (down) {
    // Auto-repeat would otherwise report a fresh press for as long as the key is held.
    if (e.repeat) return;
    held_.insert(key);
    down_.insert(key);
  } else {
    // A key pressed and released within one frame ends up in both down_ and up_, but not in held_.
    held_.erase(key);
    up_.insert(key);
  }
}

Vec2 Input::MouseToScreen(int x, int y, Uint32 windowId) const {
  // On high-density displays the window speaks in points and the renderer in pixels.
  if (windowId != 0 && SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
      int w = 0, h = 0;
      SDL_GetWindowSize(window, &w, &h);
      if (w > 0 && h > 0) {
        // With a window 800 points wide and a screen of 1600 pixels, x = 100 becomes 100 * 1600 /
        // 800 = 200. Window id 0 or an unknown window leaves the coordinates as they came.
        return {x * static_cast<float>(screenWidth_) / w, y * static_cast<float>(screenHeight_) / h};
      }
    }
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Merging looks at the last sample alone, so Move, Move becomes one sample while Move, Down, Move
// stays three and the order around a press is kept.
void Input::Push(PointerSample s) {
  pointerPosition_ = s.position;
  if (s.kind == PointerSample::Kind::Move && !samples_.empty()) {
    PointerSample& last = samples_.back();
    if (last.kind == PointerSample::Kind::Move && last.pointerId == s.pointerId) {
      last.position = s.position;
      return;
    }
  }
  samples_.push_back(s);
}

void Input::MouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  mousePresent_ = true;
  mousePosition_ = MouseToScreen(e.x, e.y, e.windowID);
  Push({PointerSample::Kind::Move, kMousePointerId, false, PointerButton::Left, mousePosition_});
}

void Input::MouseButton(const SDL_MouseButtonEvent& e, bool down) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  PointerButton b;
  switch (e.button) {
    case SDL_BUTTON_LEFT: b = PointerButton::Left; break;
    case SDL_BUTTON_RIGHT: b = PointerButton::Right; break;
    case SDL_BUTTON_MIDDLE: b = PointerButton::Middle; break;
    default: return;  // side buttons mean nothing here
  }
  // The position is taken before the check for doubled events, so a dropped one still updates
  // mousePosition_, but not pointerPosition_.
  mousePresent_ = true;
  mousePosition_ = MouseToScreen(e.x, e.y, e.windowID);
  const int i = Index(b);
  if (down == mouseHeld_[i]) return;  // a lost or doubled event: keep the pairs matched
  mouseHeld_[i] = down;
  (down ? mouseDown_ : mouseUp_)[i] = true;
  Push({down ? PointerSample::Kind::Down : PointerSample::Kind::Up, MousePointerId(b), false, b, mousePosition_});
}

// An id may be listed twice when a finger lifts and lands again in one frame; skipping finished
// touches finds the current one.
Touch* Input::FindLiveTouch(int64_t fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  }
  return nullptr;
}

void Input::Finger(const SDL_TouchFingerEvent& e) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse pretending to be a finger
  const int64_t id = e.fingerId;
  // Fingers arrive as fractions of the window: 0.5 on a 1920 wide screen is 960.
  const Vec2 pos{std::clamp(e.x, 0.f, 1.f) * screenWidth_, std::clamp(e.y, 0.f, 1.f) * screenHeight_};
  if (ignoredFingers_.contains(id)) {
    // The lift is swallowed too, and frees the id for its next press.
    if (e.type == SDL_FINGERUP) ignoredFingers_.erase(id);
    return;
  }
  Touch* t = FindLiveTouch(id);
  if (e.type == SDL_FINGERDOWN) {
    if (t) return;  // already down: a doubled event
    const bool othersDown = std::any_of(touches_.begin(), touches_.end(), [](const Touch& o) {
      return o.phase != TouchPhase::Ended && o.phase != TouchPhase::Canceled;
    });
    if (!multiTouch_ && othersDown) {
      ignoredFingers_.insert(id);
      return;
    }
    touches_.push_back({id, pos, {}, TouchPhase::Began});
    Push({PointerSample::Kind::Down, id, true, PointerButton::Left, pos});
    return;
  }
  if (!t) return;  // a finger we never saw come down
  // Adds up over all motion events of the frame, until BeginFrame resets it.
  t->deltaPosition += pos - t->position;
  t->position = pos;
  if (e.type == SDL_FINGERMOTION) {
    // Began outlasts motion in the same frame, so a reader still sees the press.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    Push({PointerSample::Kind::Move, id, true, PointerButton::Left, pos});
  } else {
    t->phase = TouchPhase::Ended;
    Push({PointerSample::Kind::Up, id, true, PointerButton::Left, pos});
  }
}

// Pointers end with Cancel, not Up, and neither up_ nor mouseUp_ is set, so lost focus does not
// read as a release.
void Input::LoseFocus() {
  // Keys and buttons held when the window lost focus never report their release.
  held_.clear();
  for (int i = 0; i < 3; ++i) {
    if (!mouseHeld_[i]) continue;
    mouseHeld_[i] = false;
    const auto b = static_cast<PointerButton>(i);
    Push({PointerSample::Kind::Cancel, MousePointerId(b), false, b, mousePosition_});
  }
  for (Touch& t : touches_) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Canceled;
    Push({PointerSample::Kind::Cancel, t.fingerId, true, PointerButton::Left, t.position});
  }
  // Later events of these fingers find no live touch and are dropped in Finger.
  ignoredFingers_.clear();
}

// The reference holds until touches_ changes, at the latest in the next BeginFrame or HandleEvent
// that alters it.
const Touch& Input::GetTouch(int index) const {
  assert(index >= 0 && index < touchCount());
  return touches_[static_cast<size_t>(index)];
}

}  // namespace eng
