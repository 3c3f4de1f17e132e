// The views of action VIEW that some cases give some items instead of the description.
#include "game/inventory/grid_item.h"
#include "game/state/cases.h"
#include "game/state/tools_state.h"

namespace game {

bool GridItem::ShowMissionView() {
  const CaseRecord* record = Cases::Find(Tools::GetCurrentMission());
  return record && record->itemView && record->itemView(*this);
}

}  // namespace game
