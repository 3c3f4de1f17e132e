#pragma once
// The potato battery: nails, then cables, stuck into the potatoes, and the flashlight clipped
// on. With all three the flashlight lights up and comes back as "FlashlightOn". The panel's
// look follows the saved steps, so a reopened panel shows what was done.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/fire/fire_panel.h"

namespace game {

class PotatoModal : public FirePanel {
 public:
  static constexpr const char* kName = "PotatoModal";
  static inline bool Showing = false;

  // Parts below the panel (prefab data).
  std::string nails = "Potatoes/Nails";
  std::string cables = "Potatoes/Cables";
  std::string flashlight = "Potatoes/Flashlight";
  std::string light = "Potatoes/Light";

  PotatoModal() : FirePanel(kName, Showing) {}

  void Awake() override;
  void ClickPotato();
  void AddNails();
  void AddFlashlight();
  void AddCables();
  void CheckForLight();

  static void Describe(eng::TypeBuilder<PotatoModal>& t);

 protected:
  void ReadState() override;
  void OnShown() override;

 private:
  eng::GameObject* nails_ = nullptr;
  eng::GameObject* cables_ = nullptr;
  eng::GameObject* flashlight_ = nullptr;
  eng::GameObject* light_ = nullptr;
};

}  // namespace game
