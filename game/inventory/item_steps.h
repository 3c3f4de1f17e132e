#pragma once
// The small steps that inventory views and item combinations are made of, so that each
// mission's handler reads like its table of outcomes.
#include <string_view>

#include "game/audio/sound_ids.h"

namespace game {

class GridManager;

namespace ItemSteps {

void Flag(std::string_view key);                 // mission-scoped flag := true
bool IsFlag(std::string_view key);               // mission-scoped flag is set
void Progress(std::string_view key);             // progress step, weight 1
void FlagAndProgress(std::string_view key);      // both
void Shout(std::string_view key);                // GameController.Shout
void Sound(SoundFx sound);
bool Holds(std::string_view item);               // the saved list holds the item
void AddSilently(GridManager& grid, std::string_view item);  // no banner, no flight, no sound

// Old lady: the invitation and the Christmas card panels, from the view and the magnifying
// glass alike.
void OpenInvitation();     // progress and flag "ViewInvitation", the invitation panel
void OpenChristmassCard();  // the card panel in place of the other two Old lady panels
// Two of the torn pieces: unless the card panel is up, the three pieces (when all are held)
// become the card, then the card panel opens. `hideWhenOpen`: with the panel up, the inventory
// still hides (the combination does that; the view does nothing).
void JoinPaperPieces(GridManager& grid, bool hideWhenOpen);

}  // namespace ItemSteps
}  // namespace game
