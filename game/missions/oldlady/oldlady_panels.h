#pragma once
// The Old lady case's panels as the inventory reaches them: the invitation, the Christmas card
// (joined from the torn pieces) and the negative.
namespace game {
class GridManager;
class GridItem;

namespace ItemSteps {
// From the view and the magnifying glass alike.
void OpenInvitation();      // progress and flag "ViewInvitation", the invitation panel
void OpenChristmassCard();  // the card panel in place of the other two panels
// Two of the torn pieces: unless the card panel is up, the three pieces (when all are held)
// become the card, then the card panel opens. `hideWhenOpen`: with the panel up, the inventory
// still hides (the combination does that; the view does nothing).
void JoinPaperPieces(GridManager& grid, bool hideWhenOpen);
}  // namespace ItemSteps

namespace OldLadyPanels {
// The VIEW of the invitation, the card and the pieces.
bool ShowItemView(GridItem& item);
}  // namespace OldLadyPanels

}  // namespace game
