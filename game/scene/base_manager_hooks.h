#pragma once
// Connects the interactables (game/scene/scene_hooks.h) to the room: an inventory item used on
// a scene object goes to the CombineItems of the scene's one scene script. Call once at
// start-up, before the first room loads.
namespace game {

void InstallBaseManagerHooks();

}  // namespace game
