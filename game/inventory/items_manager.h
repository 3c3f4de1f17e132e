#pragma once
// The saved item list of a mission: the mission-scoped string list "items", in the order the
// items were picked up, without duplicates, at most MAX ids. Every change is stored at once.
// The grid in the HUD mirrors this list; the list is the truth.
#include <cstddef>
#include <optional>
#include <string_view>

#include "game/storage/value.h"

namespace game {

class ItemsManager {
 public:
  static constexpr std::size_t MAX = 15;
  static constexpr const char* kItemsKey = "items";

  // The current mission's list; empty when it has none.
  static StringList GetItems();
  // The list of `mission`; nullopt when it has none.
  static std::optional<StringList> GetItems(std::string_view mission);
  static bool ContainsItem(std::string_view item);
  static bool ContainsItem(std::string_view mission, std::string_view item);
  // Appends the id unless the list holds it already.
  static void SaveItem(std::string_view item);
  // Removes the first occurrence of the id, if any.
  static void DeleteItem(std::string_view item);
  // How many entries equal the id.
  static int CountItem(std::string_view item);
  // How many entries contain the text.
  static int CountItemConaining(std::string_view item);
  // Deletes the current mission's list.
  static void DeleteItems();
};

}  // namespace game
