#pragma once
// Where the Monster rooms reach the tutorial overlay to show a step again (HUD.ResumeTutorial).
// The overlay installs the hook; without it nothing shows, so the rooms run before the overlay
// exists and in tests.
#include <functional>

namespace game::MonsterTutorial {

struct Hooks {
  std::function<void(int step)> resumeTutorial;
};

Hooks& hooks();
// Shows the overlay at `step` (1 is the house door).
void Resume(int step);

}  // namespace game::MonsterTutorial
