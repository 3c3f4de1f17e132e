// Items between the room and the inventory: picking up, hiding what is held, putting back.
#include <array>
#include <string>

#include "engine/core/world.h"
#include "game/scene/base_manager.h"
#include "game/scene/room_links.h"
#include "game/scene/room_random.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

void DisableActiveSpot(eng::World& world, std::string_view item) {
  if (eng::GameObject* spot = world.Find(std::string(item) + "Spot")) spot->SetActive(false);
}

}  // namespace

void BaseManager::PickUpItem(std::string_view item, bool disableSpot) { PickUpItem(item, true, disableSpot); }

void BaseManager::PickUpItem(std::string_view item, bool sound, bool disableSpot) {
  // A full briefcase refuses the item with its own shout; the room goes on all the same.
  RoomLinks::AddItem(item, true, sound);
  Tools::RemoveReturnProgressPref(item);
  if (disableSpot) DisableActiveSpot(world(), item);
}

void BaseManager::PickUpItemNoPref(std::string_view item, bool disableSpot) {
  // The item is still fading back in: taking it now would leave its sprite behind.
  if (General::ReturningItem) return;
  RoomLinks::AddItem(item, true, true, true, false);
  Tools::RemoveReturnProgressPref(item);
  if (disableSpot) DisableActiveSpot(world(), item);
}

void BaseManager::InitPickableObject(std::string_view obj) { InitPickableObject(obj, std::string(obj) + "Used"); }

void BaseManager::InitPickableObject(std::string_view obj, std::string_view usedFlag) {
  if (Flag(usedFlag) || Holds(obj)) {
    RoomLinks::InitSpriteFadedOut(obj);
    DisableActiveSpot(world(), obj);
  }
}

void BaseManager::InitPickableObjectNotUsed(std::string_view obj) {
  if (Holds(obj)) {
    RoomLinks::InitSpriteFadedOut(obj);
    DisableActiveSpot(world(), obj);
  }
}

void BaseManager::ReturnItem(std::string_view item, bool withProgress) {
  static constexpr std::array kCloth{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3};
  ReturnItem(item, kCloth[static_cast<size_t>(RoomRandom::Range(0, 2))], withProgress);
}

void BaseManager::ReturnItem(std::string_view item, SoundFx sound, bool withProgress) {
  General::ReturningItem = true;
  PlaySound(sound);
  RoomLinks::RemoveItem(item);
  RoomLinks::FadeInSprite(item, "Items", [] { General::ReturningItem = false; });
  if (withProgress) Tools::AddReturnProgressPref(item);
  ShowSpot(item);
}

}  // namespace game
