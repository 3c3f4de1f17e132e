/*
 * Gives the case's puzzle panels their common close, part lookup and refusal. Escape, when
 * released, takes the same path as a direct ClosePanel call: dismiss a showing dialogue, run the
 * BeforeClose hook, then close.
 */
#include "game/missions/drug/drug_panel.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "game/hud/hud.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/scene/room_links.h"

namespace game {

void DrugPanel::Update() {
  if (engine().input().GetKeyUp(eng::keys::Escape)) ClosePanel();
}

void DrugPanel::ClosePanel() {
  // A second close on a panel already destroyed must not run the hook again.
  if (gameObject().IsDestroyed()) return;
  if (HUD* hud = HUD::Existing(); hud && hud->IsDialogShowing()) hud->ClickEmpty();
  BeforeClose();
  Close();
}

eng::GameObject* DrugPanel::Part(const std::string& path) const {
  if (path.empty()) return nullptr;
  eng::GameObject* part = gameObject().Find(path);
  if (!part) eng::log::Warning(PanelName(), ": no part at ", path);
  return part;
}

void DrugPanel::SetVisible(eng::GameObject* part, bool visible) {
  if (part) part->SetActive(visible);
}

bool DrugPanel::Visible(const eng::GameObject* part) { return part && part->activeSelf(); }

bool DrugPanel::InScene(std::string_view scene) const { return world().activeSceneName() == scene; }

void DrugPanel::Refuse(std::string_view shout) {
  // Stopped first, so the refusal does not talk over an earlier line.
  DrugRoomTools::StopVoiceOvers();
  RoomLinks::GameShout(shout);
}

}  // namespace game
