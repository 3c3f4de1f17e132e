/*
 * Answers which scenes exist and which belong to a case. Framing scenes come from a fixed table,
 * rooms from the case registry at the time of the call, so a case registered later appears in the
 * next answer. Lists are returned as copies.
 */
#include "game/state/scenes.h"

#include <algorithm>
#include <iterator>

#include "game/state/cases.h"

namespace game {

namespace {
// All() returns the framing scenes in this order, and IsFraming tests against the same table.
constexpr std::string_view kFraming[] = {Scenes::Menu,      Scenes::Settings, Scenes::Credits,   Scenes::Carrousel,
                                         Scenes::Interview, Scenes::Machine,  Scenes::Sequence1, Scenes::Ending};
}  // namespace

bool Scenes::IsFraming(std::string_view scene) {
  return std::find(std::begin(kFraming), std::end(kFraming), scene) != std::end(kFraming);
}

std::vector<std::string> Scenes::All() {
  std::vector<std::string> out(std::begin(kFraming), std::end(kFraming));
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
