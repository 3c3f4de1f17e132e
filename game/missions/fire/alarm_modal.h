#pragma once
// The smoke alarm close up. Its plastic cover is fused shut: the lighter melts it, the nail
// clippers then cut it away and show the empty battery slot, a proof for the evidence table.
// Opened from an item combination it is shown with that combination, which it carries out.
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/fire/fire_panel.h"

namespace game {

class AlarmModal : public FirePanel, public ShowWithArgument {
 public:
  static constexpr const char* kName = "AlarmModal";
  static inline bool Showing = false;

  std::string cover1 = "FireAlarm/Cover1";  // the intact cover
  std::string cover2 = "FireAlarm/Cover2";  // the melted one

  AlarmModal() : FirePanel(kName, Showing) {}

  void Awake() override;
  void Show(std::string_view combination) override;
  void ClickAlarm();
  void HeatCover();
  void OpenCover();

  static void Describe(eng::TypeBuilder<AlarmModal>& t);

 protected:
  void ReadState() override;

 private:
  eng::GameObject* cover1_ = nullptr;
  eng::GameObject* cover2_ = nullptr;
};

}  // namespace game
