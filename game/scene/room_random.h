#pragma once
// The random draws of rooms (idle animations, cloth sounds, sparks). One seeded generator, so
// headless runs and tests repeat exactly.
#include <cstdint>

namespace game::RoomRandom {

// Uniform whole number in [lo, hi] (lo when hi < lo).
int Range(int lo, int hi);
// Uniform in [lo, hi].
float Range(float lo, float hi);
void Seed(uint32_t seed);

}  // namespace game::RoomRandom
