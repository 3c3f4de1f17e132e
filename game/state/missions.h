#pragma once
// Mission names, in carousel order. "Interview" also serves as a mission name while the
// interview scene runs, so the interview's flags form their own scope.
namespace game {

struct Missions {
  static constexpr const char* Monster = "Monster";
  static constexpr const char* Dog = "Dog";
  static constexpr const char* Fire = "Fire";
  static constexpr const char* OldLady = "OldLady";
  static constexpr const char* War = "War";
  static constexpr const char* Drug = "Drug";
  static constexpr const char* Default = "Monster";
  static constexpr const char* Interview = "Interview";
};

}  // namespace game
