#pragma once
// The failed-save notice. A save that fails is logged by the storage; the player is told on the
// notification bar of a room's HUD, once per failure streak, and the bar goes when a save works
// again. Where no room shows the HUD (the menu, the carousel, the machine, an interview, a room
// change under way) the notice is logged and owed, and shown by the next room's HUD while the
// streak lasts.
namespace game {

class HUD;

namespace SaveNotice {

// Tools' save-status handler: true when a streak of failures starts, false when it ends.
void OnSaveStatus(bool failing);
// Every frame of the HUD: an owed notice is shown once the HUD stands in a room.
void Update(HUD& hud);
// A streak's notice has not reached the player yet.
bool Owed();
// Nothing owed (tests).
void Reset();

}  // namespace SaveNotice
}  // namespace game
