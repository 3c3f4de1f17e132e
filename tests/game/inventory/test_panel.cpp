// A stand-in for the mission panels the inventory opens: it writes down what it is asked.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/inventory/inventory_panels.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventorytest {

// Writes each call it receives to PanelLog() as the object's name, a dot and the call, so one
// class can stand for any mission panel and tests can compare the order of calls.
class InventoryTestPanel : public eng::Component, public game::ShowWithArgument {
 public:
  void Show(std::string_view argument) override { Note("Show(" + std::string(argument) + ")"); }
  void ShowPlain() { Note("Show"); }
  void AddAluminumFoil() { Note("AddAluminumFoil"); }
  void AddBatteries() { Note("AddBatteries"); }
  void RemoveCover() { Note("RemoveCover"); }

  static void Describe(eng::TypeBuilder<InventoryTestPanel>& t) {
    // Show is registered to ShowPlain, since the method named Show takes an argument. The log
    // keeps them apart as Show and Show(argument).
    t.Method("Show", &InventoryTestPanel::ShowPlain)
        .Method("AddAluminumFoil", &InventoryTestPanel::AddAluminumFoil)
        .Method("AddBatteries", &InventoryTestPanel::AddBatteries)
        .Method("RemoveCover", &InventoryTestPanel::RemoveCover);
  }

 private:
  void Note(const std::string& what) { PanelLog().push_back(gameObject().name + "." + what); }
};

CASEWORK_COMPONENT(InventoryTestPanel);

}  // namespace inventorytest
