/*
 * Keeps one shared hook set and passes a requested step to it.
 */
#include "game/missions/monster/monster_tutorial.h"

namespace game::MonsterTutorial {

Hooks& hooks() {
  static Hooks h;
  return h;
}

void Resume(int step) {
  if (hooks().resumeTutorial) hooks().resumeTutorial(step);
}

}  // namespace game::MonsterTutorial
