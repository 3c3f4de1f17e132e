#pragma once
// The Monster case's item ids and the names of the scene objects items are used on. Each constant's
// value is its name.
namespace game {

struct Monster {
  static constexpr const char* Basket = "Basket";
  static constexpr const char* BasketRope = "BasketRope";
  static constexpr const char* Boy = "Boy";
  static constexpr const char* MonsterRope = "MonsterRope";
  static constexpr const char* Moon = "Moon";
  static constexpr const char* back = "back";
  static constexpr const char* forward = "forward";
  static constexpr const char* monster = "monster";
};

}  // namespace game
