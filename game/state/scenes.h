#pragma once
// The framing scenes by name; each case lists its own rooms in its record.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Scenes {
  // Framing
  static constexpr const char* Menu = "Menu";
  static constexpr const char* Settings = "Settings";
  static constexpr const char* Credits = "Credits";
  static constexpr const char* Carrousel = "Carrousel";
  static constexpr const char* Interview = "Interview";
  static constexpr const char* Machine = "Machine";
  static constexpr const char* Sequence1 = "Sequence1";
  static constexpr const char* Ending = "Ending";

  // One of the framing scenes above: no room, whatever the HUD does there.
  static bool IsFraming(std::string_view scene);
  // The framing scenes, then every case's rooms in carousel order.
  static std::vector<std::string> All();
  // The rooms of one case, hub first; empty for a name that is not a case.
  static std::vector<std::string> OfMission(std::string_view mission);
  // The case's entrance hub; "" for a name that is not a case.
  static std::string FirstOf(std::string_view mission);
};

}  // namespace game
