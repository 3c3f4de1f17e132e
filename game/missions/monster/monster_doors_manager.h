#pragma once
// The street in front of the boy's house: the first room of the Monster case. The first tap on
// the door comments on it; the next one (or any tap while the tutorial points at the door)
// goes in.
#include "game/missions/monster/monster_base_manager.h"

namespace game {

class MonsterDoorsManager : public MonsterBaseManager {
 public:
  void Start() override;
  void House();

  static void Describe(eng::TypeBuilder<MonsterDoorsManager>& t);
};

}  // namespace game
