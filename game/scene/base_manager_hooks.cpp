/*
 * Routes an item used on a scene object to the room script in that object's world.
 */
#include "game/scene/base_manager_hooks.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/context/game_engine.h"
#include "game/scene/base_manager.h"
#include "game/scene/interactable.h"
#include "game/scene/scene_hooks.h"

namespace game {

void InstallBaseManagerHooks() {
  SceneHooks::hooks().combineItems = [](GridItem* item, Interactable& object) {
    // Looked up on each use, so one installation serves every room.
    if (BaseManager* room = object.world().FindComponent<BaseManager>()) {
      room->CombineItems(item, &object);
    } else {
      eng::log::Warning("No scene script for the item used on ", object.objectName());
    }
  };
}

}  // namespace game
