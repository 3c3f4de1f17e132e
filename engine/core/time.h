#pragma once
// The one clock. Game code reads time from here, never from the wall.
#include <cstdint>

namespace eng {

struct GameTime {
  double time = 0;          // game seconds, scaled
  double unscaledTime = 0;  // seconds regardless of timeScale
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  uint64_t frameCount = 0;

  // One frame of `realDelta` seconds passed.
  void Advance(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
  }
};

// Headless runs step this fixed amount per frame.
inline constexpr float kSimulatedFrame = 1.f / 30.f;

}  // namespace eng
