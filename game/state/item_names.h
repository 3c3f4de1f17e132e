#pragma once
// Item ids and scene-object names used by every mission. Each constant's value is its name.
namespace game {

struct Common {
  static constexpr const char* DeadBody = "DeadBody";
  static constexpr const char* Pager = "Pager";
};

}  // namespace game
