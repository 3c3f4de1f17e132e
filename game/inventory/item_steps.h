#pragma once
// The small steps that inventory views and item combinations are made of, so that each
// case's handler reads like its table of outcomes.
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

}  // namespace ItemSteps
}  // namespace game
