/*
 * Decides from saved prefs whether the ending is still owed, and hands its running to the Fire
 * room now loaded. Begin finds that room and calls RunEnding; Shout and Close are the steps for
 * later. Begin writes no pref, so Pending stays true until the success is processed.
 */
#include "game/missions/fire/fire_ending.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/context/game_engine.h"
#include "engine/runtime/engine.h"
#include "game/hud/game_controller.h"
#include "game/missions/fire/fire_base_manager.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/room_links.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game::FireEnding {
namespace {

// Looks only at the scene's root objects, so a room manager must sit on one.
FireBaseManager* CurrentRoom() {
  for (const auto& root : GameEngine().world().sceneRoots()) {
    if (auto* room = root->GetComponent<FireBaseManager>()) return room;
  }
  return nullptr;
}

}  // namespace

bool Pending() {
  return Tools::GetPrefInt(PrefsKeysFire::Guilt, 0) >= kProofs && !Tools::GetPrefBool(PrefsKeys::SuccessProcessed);
}

bool Begin() {
  FireBaseManager* room = CurrentRoom();
  if (!room) {
    eng::log::Warning("FireEnding: no Fire room to run the ending; it runs when one starts");
    return false;
  }
  room->RunEnding();
  return true;
}

void Shout() { RoomLinks::GameShout("hit.emotion.1"); }

void Close() {
  Tools::SetPrefGlobalBool(PrefsKeys::EndMission, true);
  if (GameController* gc = GameController::Instance()) gc->SetupSuccessState();
}

}  // namespace game::FireEnding
