#pragma once
// Which item-on-object pairs the current case knows (its record's table). A combination string
// is two names joined by "_" (the item first, then the scene object); every test accepts either
// order. Item on item never consults these lists: the cases' handlers decide
// (GridManager::DoCombination).
#include <string_view>

#include "game/storage/value.h"

namespace game {

class Combinations {
 public:
  // The list of the current case; an empty list for any other mission name.
  static const StringList& GetCurrentCombinations();
  // With p0 and p1 the first two parts of `val` split at "_": the current list holds
  // p0 + "_" + p1 or p1 + "_" + p0. False for a text without "_".
  static bool Exists(std::string_view val);
  // comb is keyOne + "_" + keyTwo or keyTwo + "_" + keyOne.
  static bool Equals(std::string_view comb, std::string_view keyOne, std::string_view keyTwo);
};

}  // namespace game
