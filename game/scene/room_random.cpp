/*
 * Draws all numbers from one shared generator, so each draw shifts the ones after it.
 */
#include "game/scene/room_random.h"

#include <random>

namespace game::RoomRandom {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(20240101u);
  return generator;
}
}  // namespace

int Range(int lo, int hi) {
  // Range(5, 2) gives 5 and leaves the sequence where it was.
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(Generator());
}

float Range(float lo, float hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(Generator());
}

void Seed(uint32_t seed) { Generator().seed(seed); }

}  // namespace game::RoomRandom
