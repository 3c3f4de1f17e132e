#pragma once
// The puzzle panels of the Drug and Fire missions take some items used on scene objects before
// the room does: the cassette recorder, the air-conditioner remote, the potato battery, the
// prescription, the fire alarm and the evidence table. Each check tests its mission (and that
// its panel object is up, where it needs one) and returns true when it handled the
// combination.
//
// The panels live with their missions, so they are reached by name: the object named after the
// panel, and the first of its components that registered the operation (Describe ... Method).
// A panel without that operation is logged and the combination counts as handled.
#include <string_view>

namespace eng {
class GameObject;
}

namespace game::PanelChecks {

// The six, in the order the scene script base calls them (each one always).
bool CheckForDrugRecorder(std::string_view combination);
bool CheckForDrugRemoteControl(std::string_view combination);
bool CheckForPotatoModal(std::string_view combination);
bool CheckForPrescriptionModal(std::string_view combination);
bool CheckForAlarmModal(std::string_view combination);
bool CheckForEvidenceModal(std::string_view combination);

// Calls all six in order and tells whether any of them handled the combination.
bool AnyPanelHandled(std::string_view combination);

// Destroys the Fire panels "PotatoModal", "AlarmModal", "PrescriptionModal", "EvidenceModal"
// where present.
void DestroyModals();
// Hides the inventory and opens "Prefabs/Fire/EvidenceModal" as "EvidenceModal" (its Show with
// no callbacks). nullptr, logged, when the prefab is missing.
eng::GameObject* ShowEvidenceModal();

// Calls the operation `method` on the panel object; false (logged) when none of its components
// has it.
bool InvokePanel(eng::GameObject& panel, std::string_view method);
// Instantiates `prefab` named `name` and calls its Show. nullptr, logged, when missing.
eng::GameObject* OpenPanel(std::string_view prefab, std::string_view name);

}  // namespace game::PanelChecks
