#pragma once
// The hint steps of each mission: an ordered list of progress keys ("picked_item_" + item, or a
// flag a room records with Tools::AddProgressPref). The current step is the first one the
// player has not reached yet; its hint lines live in the strings as
// "help_" + lower-case mission + "_" + step + "_" + n.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Help {
  std::vector<std::string> Values;
};

struct HelpTables {
  static const Help MonsterHelp;
  static const Help DogHelp;
  static const Help FireHelp;
  static const Help OldLadyHelp;
  static const Help WarHelp;
  static const Help DrugHelp;

  // The list of a mission; nullptr for a name that has none (the interview, a typo).
  static const Help* ForMission(std::string_view mission);
  // The list as Tools::GetHelpValues hands it out (empty when there is none).
  static std::vector<std::string> Values(std::string_view mission);
};

}  // namespace game
