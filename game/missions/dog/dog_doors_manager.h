#pragma once
// The street in front of the house: the first room of the Dog case. The first tap on the house
// door comments on it; every later one (also after a restart) goes in, to the room the player
// was last in.
#include "engine/core/registry.h"
#include "game/missions/dog/dog_base_manager.h"

namespace game {

class DogDoorsManager : public DogBaseManager {
 public:
  void Start() override;
  void House();

  static void Describe(eng::TypeBuilder<DogDoorsManager>& t);
};

}  // namespace game
