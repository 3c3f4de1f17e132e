#pragma once
// On the inventory's backdrop: a tap beside the panel closes the inventory. The right and middle
// mouse buttons do not, and nothing does while the tutorial runs (it opens and closes the
// inventory itself).
#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace game {

class CloseInventory : public eng::Component, public eng::IPointerClickHandler {
 public:
  void OnPointerClick(const eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<CloseInventory>&) {}
};

}  // namespace game
