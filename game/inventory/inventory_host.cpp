/*
 * Keeps a raw, non-owning pointer to the current host and answers with a static default object
 * while that pointer is null.
 */
#include "game/inventory/inventory_host.h"

#include "game/audio/sounds_manager.h"

namespace game {
namespace {

InventoryHost idleHost;
InventoryHost* installed = nullptr;

}  // namespace

void InventoryHost::PlaySound(SoundFx sound) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sound);
}

void SetInventoryHost(InventoryHost* host) { installed = host; }

InventoryHost& GetInventoryHost() { return installed ? *installed : idleHost; }

}  // namespace game
