#pragma once
// The drag threshold grows with the screen density, so a finger's wobble on a dense phone
// screen is not taken for a drag.
namespace game {

// max(threshold, integer part of density x threshold / 160); densities of 160 or less (or
// unknown, 0) leave it unchanged.
inline int ScaledDragThreshold(int threshold, float density) {
  if (density <= 160.f) return threshold;
  const int scaled = static_cast<int>(density * static_cast<float>(threshold) / 160.f);
  return scaled > threshold ? scaled : threshold;
}

}  // namespace game
