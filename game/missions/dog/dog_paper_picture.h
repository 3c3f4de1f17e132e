#pragma once
// Beside the generic picture panel of the paper: shows it as soon as it is built. The paper
// opens both from the living room (its pick-up) and from the briefcase (looking at it), and
// the briefcase only builds and names the panel.
#include "engine/core/registry.h"

namespace game {

class DogPaperPicture : public eng::Component {
 public:
  void Start() override;
};

}  // namespace game
