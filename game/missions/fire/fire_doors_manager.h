#pragma once
// The entrance of the burnt house. The first tap on the door only comments; every later one
// goes in, to the room the player was last in. The entrance never records itself as that room.
#include "engine/core/registry.h"
#include "game/missions/fire/fire_base_manager.h"

namespace game {

class FireDoorsManager : public FireBaseManager {
 public:
  void Start() override;
  void House();
  void DestroySoundsNow() { DestroySounds(); }

  static void Describe(eng::TypeBuilder<FireDoorsManager>& t);
};

}  // namespace game
