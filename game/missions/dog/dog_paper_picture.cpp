#include "game/missions/dog/dog_paper_picture.h"

#include "engine/core/object.h"
#include "game/inventory/inventory_panels.h"

namespace game {

// Through the panel's registered Show: the picture panel belongs to the game's flow, which the
// cases do not include.
void DogPaperPicture::Start() { InventoryPanels::Invoke(gameObject(), "Show"); }

CASEWORK_COMPONENT(DogPaperPicture);

}  // namespace game
