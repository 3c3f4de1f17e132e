#pragma once
// Limits shared by the tween timing code.
#include <cstdint>

namespace eng::tween {

// Frame steps are floats summed in doubles: a position this close to an end counts as there.
inline constexpr double kEpsilon = 1e-6;
// A step over more cycles of a sequence than this skips the excess whole cycles.
inline constexpr int64_t kMaxCyclesPerStep = 64;
// The longest step one frame may take (seconds); more is not a frame.
inline constexpr double kMaxStep = 1e5;

}  // namespace eng::tween
