#pragma once
// "Interview" serves as a mission name while the interview scene runs, so the interview's flags
// form their own scope. The cases' own names come from their records (game/state/cases.h).
namespace game {

struct Missions {
  static constexpr const char* Interview = "Interview";
};

}  // namespace game
