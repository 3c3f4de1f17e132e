#pragma once
// The Drug case's puzzle panels as the inventory and the rooms reach them: the cassette
// recorder and the air-conditioner remote.
#include <string_view>

namespace game {
class GridItem;

namespace PanelChecks {
// The case's checks of an item used on a scene object, in the order the record lists them.
bool CheckForDrugRecorder(std::string_view combination);
bool CheckForDrugRemoteControl(std::string_view combination);
}  // namespace PanelChecks

namespace DrugPanels {
// The VIEW of the recorder and the remote: their panels.
bool ShowItemView(GridItem& item);
}  // namespace DrugPanels

}  // namespace game
