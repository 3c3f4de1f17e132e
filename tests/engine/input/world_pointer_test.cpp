// The raw world pointer: press, hold and release frame by frame for the mouse and a finger,
// the first finger winning over the mouse, a focus loss as a release, and the world position.
#include "engine/input/world_pointer.h"

#include <gtest/gtest.h>

#include <SDL_events.h>

#include <vector>

#include "engine/input/input.h"

namespace {

using eng::Input;
using eng::Vec2;
using eng::WorldPointer;

// Feeds hand-made SDL events to an Input and checks the pointer state and world position that
// ReadWorldPointer derives from it. Mouse and Finger build the events, the mouse in pixels and the
// finger in fractions of the window. Play runs a list of Frames through a single Input, so a press
// in one row carries over into the next. Within a row the order matters: begin the frame, hand
// over its events, then read once.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// `pressed` and `released` are true only in the frame where the change happens, while `held` is
// the state once the frame's events are in.
struct Frame {
  std::vector<SDL_Event> events;
  bool pressed, held, released;
};

WorldPointer Read(const Input& in) { return eng::ReadWorldPointer(in, eng::Viewport{}, eng::CameraView{}); }

void Play(const std::vector<Frame>& frames) {
  Input in;
  for (size_t i = 0; i < frames.size(); ++i) {
    // Starts the frame before its events arrive, so the last row's press or release is gone: an
    // empty row after a release expects all three flags false.
    in.BeginFrame();
    for (const SDL_Event& e : frames[i].events) in.HandleEvent(e);
    const WorldPointer p = Read(in);
    EXPECT_EQ(p.pressed, frames[i].pressed) << "frame " << i;
    EXPECT_EQ(p.held, frames[i].held) << "frame " << i;
    EXPECT_EQ(p.released, frames[i].released) << "frame " << i;
  }
}

TEST(WorldPointer, MousePressHoldRelease) {
  Play({{{Mouse(SDL_MOUSEMOTION, 10, 10)}, false, false, false},
        {{Mouse(SDL_MOUSEBUTTONDOWN, 10, 10)}, true, true, false},
        {{Mouse(SDL_MOUSEMOTION, 30, 10)}, false, true, false},
        {{}, false, true, false},
        {{Mouse(SDL_MOUSEBUTTONUP, 30, 10)}, false, false, true},
        {{}, false, false, false}});
}

TEST(WorldPointer, TapWithinOneFrameIsPressAndRelease) {
  // Both changes are reported, but `held` is false because the button is already up when the frame
  // is read.
  Play({{{Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10)}, true, false, true}});
}

TEST(WorldPointer, FingerPressHoldRelease) {
  Play({{{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)}, true, true, false},
        {{Finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f)}, false, true, false},
        {{}, false, true, false},
        {{Finger(SDL_FINGERUP, 1, 0.6f, 0.5f)}, false, false, true},
        {{}, false, false, false}});
}

TEST(WorldPointer, LostFocusReleasesTheHeldMouse) {
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No button-up event is sent, so the release can come only from the focus loss.
  Play({{{Mouse(SDL_MOUSEBUTTONDOWN, 10, 10)}, true, true, false}, {{lost}, false, false, true}});
}

TEST(WorldPointer, PositionInWorldUnitsAndTheFirstFingerWins) {
  Input in;
  in.BeginFrame();
  // 1920x1080 screen, camera at the origin: 100 pixels a unit, y up.
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 960 + 100, 540 - 200));
  WorldPointer p = Read(in);
  EXPECT_NEAR(p.world.x, 1, 1e-4);
  EXPECT_NEAR(p.world.y, 2, 1e-4);
  in.BeginFrame();
  // The mouse button is still down from the frame before, yet the new press and the position come
  // from finger 4. Its x is 0.25 * 1920 = 480, which is 480 pixels left of the centre, or -4.8
  // units.
  in.HandleEvent(Finger(SDL_FINGERDOWN, 4, 0.25f, 0.5f));
  in.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.75f, 0.5f));
  p = Read(in);
  EXPECT_TRUE(p.pressed);
  EXPECT_NEAR(p.world.x, -4.8f, 1e-3);
  EXPECT_NEAR(p.world.y, 0, 1e-3);
  // A camera moved right moves the world under the same pixel.
  p = eng::ReadWorldPointer(in, eng::Viewport{}, eng::CameraView{{3, 1}, 5.4f});
  // The finger is still 4.8 units left of the centre, which is now at x = 3, so 3 - 4.8 = -1.8.
  EXPECT_NEAR(p.world.x, -1.8f, 1e-3);
  EXPECT_NEAR(p.world.y, 1, 1e-3);
}

}  // namespace
