#pragma once
// The Fire case's puzzle panels as the inventory and the rooms reach them: the potato battery,
// the prescription, the fire alarm and the evidence table.
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {
class GridItem;

namespace PanelChecks {

// The case's checks of an item used on a scene object, in the order the record lists them.
bool CheckForPotatoModal(std::string_view combination);
bool CheckForPrescriptionModal(std::string_view combination);
bool CheckForAlarmModal(std::string_view combination);
bool CheckForEvidenceModal(std::string_view combination);

// Destroys "PotatoModal", "AlarmModal", "PrescriptionModal", "EvidenceModal" where present.
void DestroyModals();
// Hides the inventory and opens "Prefabs/Fire/EvidenceModal" as "EvidenceModal" (its Show with
// no callbacks). nullptr, logged, when the prefab is missing.
eng::GameObject* ShowEvidenceModal();

}  // namespace PanelChecks

namespace FirePanels {
// "PotatoModal", "AlarmModal", "PrescriptionModal", "EvidenceModal", where open.
void CloseFirePanels();
// The VIEW of the potato, the alarm and the prescription: their panels.
bool ShowItemView(GridItem& item);
}  // namespace FirePanels

}  // namespace game
