#pragma once
// The Dog case's panels as the inventory reaches them: the paper.
namespace game {
class GridItem;

namespace DogPanels {
// The VIEW of the paper: its panel.
bool ShowItemView(GridItem& item);
}  // namespace DogPanels

}  // namespace game
