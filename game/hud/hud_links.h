#pragma once
// Connects the rooms' links (game/scene/room_links.h) and the interactables' hooks
// (game/scene/scene_hooks.h) to the HUD, its presenter, its grid, the game and menu controllers
// and the room change. Call once at start-up, before the first room loads.
namespace game {

void InstallHudLinks();

}  // namespace game
