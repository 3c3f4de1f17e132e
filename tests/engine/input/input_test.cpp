// Input: keys of the frame, mouse and fingers in screen pixels, SDL's doubled events dropped,
// touch count, the multi-touch switch and lost focus.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include "engine/render/viewport.h"

namespace {

using eng::Input;
using eng::PointerButton;
using eng::PointerSample;
using eng::TouchPhase;
using eng::Vec2;

// Repeat and state are filled in as SDL does for real key events, so that a held key can be told
// from a new press.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. The default
// device only has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from the mouse.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Here x and y are window pixels, unlike those of fingers. Passing SDL_TOUCH_MOUSEID as which
// makes the event a copy of a touch.
SDL_Event MouseButtonEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

TEST(Input, KeysDownHeldAndReleasedPerFrame) {
  Input in;
  in.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_s));
  EXPECT_TRUE(in.GetKeyDown(SDLK_s));
  EXPECT_TRUE(in.GetKey('S'));  // letters in either case
  EXPECT_FALSE(in.GetKeyUp(SDLK_s));

  // A new frame clears the down and up marks but keeps the key held.
  in.BeginFrame();
  in.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_s, /*repeat=*/true));
  EXPECT_FALSE(in.GetKeyDown(SDLK_s)) << "auto-repeat is not a new press";
  EXPECT_TRUE(in.GetKey(SDLK_s));

  in.BeginFrame();
  in.HandleEvent(KeyEvent(SDL_KEYUP, SDLK_s));
  EXPECT_TRUE(in.GetKeyUp('S'));
  EXPECT_FALSE(in.GetKey(SDLK_s));

  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyUp(SDLK_s));
}

TEST(Input, KeyPressedAndReleasedInOneFrameStillCounts) {
  Input in;
  in.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  in.HandleEvent(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
  // Down and up are remembered apart from the held state. If they were derived from comparing that
  // state between frames, this quick press would be lost.
  EXPECT_TRUE(in.GetKeyDown(SDLK_ESCAPE));
  EXPECT_TRUE(in.GetKeyUp(SDLK_ESCAPE));
  EXPECT_FALSE(in.GetKey(SDLK_ESCAPE));
}

TEST(Input, FingersAreMappedToScreenPixelsAndCounted) {
  Input in;
  eng::Viewport v;
  v.screenWidth = 1280;
  v.screenHeight = 720;
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.25f), v);
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 4, 1.f, 1.f), v);
  ASSERT_EQ(in.touchCount(), 2);
  // The fractions are scaled by the screen: 0.5 * 1280 = 640 and 0.25 * 720 = 180.
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{640, 180}));
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(1).position, (Vec2{1280, 720}));
  // With two fingers down, the pointer position is that of the one that moved or landed last.
  EXPECT_EQ(in.pointerPosition(), (Vec2{1280, 720}));

  in.BeginFrame();
  // A finger that has sent nothing yet in the new frame counts as resting, so Began lasts for one
  // frame only.
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  in.HandleEvent(FingerEvent(SDL_FINGERMOTION, 3, 0.5f, 0.5f), v);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from 0.25 to 0.5 of the height, and 0.25 * 720 = 180.
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{0, 180}));

  // Lifted fingers still count on the frame they lift, then leave.
  in.BeginFrame();
  in.HandleEvent(FingerEvent(SDL_FINGERUP, 3, 0.5f, 0.5f), v);
  in.HandleEvent(FingerEvent(SDL_FINGERUP, 4, 1.f, 1.f), v);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, SyntheticMouseFromTouchAndTouchFromMouseAreDropped) {
  Input in;
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  in.HandleEvent(motion);
  // This is the opposite direction, a touch made up from a mouse. Counting it would give a mouse
  // user a finger as well.
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));

  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_FALSE(in.GetMouseButton(PointerButton::Left));
  // The copies must not even make it look as if there were a mouse.
  EXPECT_FALSE(in.mousePresent());
  ASSERT_EQ(in.pointerSamples().size(), 1u);
  EXPECT_TRUE(in.pointerSamples()[0].touch);
  EXPECT_EQ(in.pointerSamples()[0].pointerId, 1);
}

TEST(Input, MouseButtonsArePointersOfTheirOwn) {
  Input in;
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_X1));  // ignored
  EXPECT_TRUE(in.GetMouseButtonDown(PointerButton::Right));
  EXPECT_TRUE(in.mousePresent());
  EXPECT_EQ(in.mousePosition(), (Vec2{10, 20}));
  // The extra button leaves no sample, so the only one is the right button's press.
  ASSERT_EQ(in.pointerSamples().size(), 1u);
  EXPECT_EQ(in.pointerSamples()[0].pointerId, eng::MousePointerId(PointerButton::Right));
  EXPECT_EQ(in.pointerSamples()[0].kind, PointerSample::Kind::Down);

  // A second down without an up in between is a lost event, not a new press.
  in.BeginFrame();
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(in.pointerSamples().empty());
  // The repeated press was dropped, but the button still counts as held, so this release ends it
  // as usual.
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONUP, 12, 20, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(in.GetMouseButtonUp(PointerButton::Right));
  EXPECT_FALSE(in.GetMouseButton(PointerButton::Right));
}

TEST(Input, ConsecutiveMovesOfOnePointerMerge) {
  Input in;
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  for (int x : {1, 2, 3}) {
    m.motion.x = x;
    in.HandleEvent(m);
  }
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 3, 0));
  m.motion.x = 4;
  in.HandleEvent(m);
  // The moves to 1, 2 and 3 become one sample at 3, then comes the press, then the move to 4.
  // Merging across the press would lose the order in which they happened.
  ASSERT_EQ(in.pointerSamples().size(), 3u);
  EXPECT_EQ(in.pointerSamples()[0].position.x, 3);
  EXPECT_EQ(in.pointerSamples()[1].kind, PointerSample::Kind::Down);
  EXPECT_EQ(in.pointerSamples()[2].position.x, 4);
}

TEST(Input, WithMultiTouchOffASecondFingerIsIgnoredUntilLifted) {
  Input in;
  in.SetMultiTouchEnabled(false);
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.2f, 0.2f));
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 2, 0.8f, 0.8f));
  EXPECT_EQ(in.touchCount(), 1);
  in.BeginFrame();
  in.HandleEvent(FingerEvent(SDL_FINGERUP, 1, 0.2f, 0.2f));
  in.HandleEvent(FingerEvent(SDL_FINGERMOTION, 2, 0.7f, 0.8f));  // still the ignored finger
  // The one finger counted is the first, on the frame it lifts. The second stays ignored although
  // the place is now free; taking it up halfway would begin a touch without a press.
  EXPECT_EQ(in.touchCount(), 1);
  in.BeginFrame();
  in.HandleEvent(FingerEvent(SDL_FINGERUP, 2, 0.7f, 0.8f));
  EXPECT_EQ(in.touchCount(), 0);
  // The ignored finger's release leaves no sample either, since its press was never reported.
  EXPECT_TRUE(in.pointerSamples().empty());

  in.SetMultiTouchEnabled(true);
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.2f, 0.2f));
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 2, 0.8f, 0.8f));
  EXPECT_EQ(in.touchCount(), 2);
}

TEST(Input, LosingFocusCancelsWhatIsHeld) {
  Input in;
  in.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_h));
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 5, 5));
  in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // Starting a new frame clears the samples of the two presses, so what is found below comes from
  // losing focus alone.
  in.BeginFrame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.HandleEvent(e);
  EXPECT_FALSE(in.GetKey(SDLK_h));
  EXPECT_FALSE(in.GetMouseButton(PointerButton::Left));
  // One sample is for the mouse button and one for the finger; the key is let go without one. They
  // are cancels, not releases, so they can be told from a real lift.
  ASSERT_EQ(in.pointerSamples().size(), 2u);
  for (const PointerSample& s : in.pointerSamples()) EXPECT_EQ(s.kind, PointerSample::Kind::Cancel);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  // The late release of the button is not a second release.
  in.BeginFrame();
  in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONUP, 5, 5));
  EXPECT_FALSE(in.GetMouseButtonUp(PointerButton::Left));
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, WheelAddsUpWithinAFrame) {
  Input in;
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // Only the precise value is set, so the test also shows that fractions of a wheel step are kept.
  e.wheel.preciseY = 1;
  in.HandleEvent(e);
  in.HandleEvent(e);
  // A flipped wheel reports the opposite sign, so -0.5 counts as +0.5 and the frame adds up to 1 +
  // 1 + 0.5 = 2.5.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  e.wheel.preciseY = -0.5f;
  in.HandleEvent(e);
  EXPECT_FLOAT_EQ(in.mouseWheel().y, 2.5f);
  in.BeginFrame();
  EXPECT_EQ(in.mouseWheel(), Vec2{});
}

}  // namespace
