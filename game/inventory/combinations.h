#pragma once
// Which item-on-object pairs each mission knows. A combination string is two names joined by
// "_" (the item first, then the scene object); every test accepts either order. Item on item
// never consults these lists: the grid's handlers decide (GridManager::DoCombination).
#include <string_view>

#include "game/storage/value.h"

namespace game {

class Combinations {
 public:
  // One list per mission, filled by LoadCombinations (built on first use if nobody called it).
  static inline StringList warCombinations;
  static inline StringList oldLadyCombinations;
  static inline StringList dogCombinations;
  static inline StringList monsterCombinations;
  static inline StringList drugCombinations;
  static inline StringList fireCombinations;

  // Builds the six lists afresh.
  static void LoadCombinations();
  // The list of the current mission; an empty list for any other mission name.
  static const StringList& GetCurrentCombinations();
  // With p0 and p1 the first two parts of `val` split at "_": the current list holds
  // p0 + "_" + p1 or p1 + "_" + p0. False for a text without "_".
  static bool Exists(std::string_view val);
  // comb is keyOne + "_" + keyTwo or keyTwo + "_" + keyOne.
  static bool Equals(std::string_view comb, std::string_view keyOne, std::string_view keyTwo);

 private:
  static void EnsureLoaded();
  static inline bool loaded_ = false;
};

}  // namespace game
