/*
 * Looks up pairs of names in the current case's table, and compares combination strings, in either
 * order.
 */
#include "game/inventory/combinations.h"

#include <algorithm>
#include <string>

#include "game/state/cases.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

bool Holds(const StringList& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

const StringList& Combinations::GetCurrentCombinations() {
  // Static, so the reference returned for an unknown mission stays valid after the call.
  static const StringList kNone;
  const CaseRecord* record = Cases::Find(Tools::GetCurrentMission());
  return record ? record->combinations : kNone;
}

bool Combinations::Exists(std::string_view val) {
  const size_t first = val.find('_');
  if (first == std::string_view::npos) return false;
  const std::string_view p0 = val.substr(0, first);
  std::string_view p1 = val.substr(first + 1);
  // A third part is dropped: "Cat_Tuna_Big" is looked up as "Cat_Tuna" and "Tuna_Cat".
  if (const size_t second = p1.find('_'); second != std::string_view::npos) p1 = p1.substr(0, second);
  const StringList& list = GetCurrentCombinations();
  const std::string one = std::string(p0) + "_" + std::string(p1);
  const std::string two = std::string(p1) + "_" + std::string(p0);
  return Holds(list, one) || Holds(list, two);
}

bool Combinations::Equals(std::string_view comb, std::string_view keyOne, std::string_view keyTwo) {
  const size_t size = keyOne.size() + 1 + keyTwo.size();
  // Equal lengths keep comb[a.size()] inside the text below. "Cat_Tuna" with the keys "Tuna" and
  // "Cat" needs 4 + 1 + 3 = 8 characters, then fails the first order and passes the second.
  if (comb.size() != size) return false;
  const auto joined = [comb](std::string_view a, std::string_view b) {
    return comb.substr(0, a.size()) == a && comb[a.size()] == '_' && comb.substr(a.size() + 1) == b;
  };
  return joined(keyOne, keyTwo) || joined(keyTwo, keyOne);
}

}  // namespace game
