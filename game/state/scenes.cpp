#include "game/state/scenes.h"

#include "game/state/cases.h"

namespace game {

std::vector<std::string> Scenes::All() {
  std::vector<std::string> out = {Menu, Settings, Credits, Carrousel, Interview, Machine, Sequence1, Ending};
  for (const CaseRecord* c : Cases::All()) out.insert(out.end(), c->scenes.begin(), c->scenes.end());
  return out;
}

std::vector<std::string> Scenes::OfMission(std::string_view mission) {
  const CaseRecord* c = Cases::Find(mission);
  return c ? c->scenes : std::vector<std::string>{};
}

std::string Scenes::FirstOf(std::string_view mission) {
  const CaseRecord* c = Cases::Find(mission);
  return c ? c->firstScene : std::string();
}

}  // namespace game
