#pragma once
// The prescription, hidden under red stains. Through the red lens of the 3D glasses and in
// the light of the lit flashlight the stains vanish and it can be read: a proof for the
// evidence table. Glasses alone: too dark; light alone: the stains stay.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/fire/fire_panel.h"

namespace game {

class PrescriptionModal : public FirePanel {
 public:
  static constexpr const char* kName = "PrescriptionModal";
  static inline bool Showing = false;

  std::string glasses = "Prescription/Glasses";
  std::string redStain = "Prescription/RedStain";
  std::string redStain2 = "Prescription/RedStain2";
  std::string flashlightWhite = "FlashlightWhite";
  std::string flashlightRed = "FlashlightRed";

  PrescriptionModal() : FirePanel(kName, Showing) {}

  void Awake() override;
  void ClickPresctiption();
  void AddFlashlight();
  void AddGlasses();
  void ClosePrescription();

  static void Describe(eng::TypeBuilder<PrescriptionModal>& t);

 protected:
  void ReadState() override;
  void OnShown() override;

 private:
  void ShowRead();  // red light on, stains and glasses gone
  static void SetRead();
  eng::GameObject* glasses_ = nullptr;
  eng::GameObject* redStain_ = nullptr;
  eng::GameObject* redStain2_ = nullptr;
  eng::GameObject* white_ = nullptr;
  eng::GameObject* red_ = nullptr;
};

}  // namespace game
