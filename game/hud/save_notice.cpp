#include "game/hud/save_notice.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/hud/hud.h"
#include "game/localization/string_tools.h"
#include "game/state/scenes.h"

namespace game::SaveNotice {
namespace {

bool owed = false;

// The HUD of a room, settled: not going, not under the curtain of a room change.
bool InRoom(HUD& hud) {
  if (hud.gameObject().IsDestroyed() || HUD::destroyed || HUD::FadingScene) return false;
  return !Scenes::IsFraming(hud.world().activeSceneName());
}

void Show(HUD& hud) {
  owed = false;
  hud.ShowNotibar(StringTools::GetString(HUD::kSaveFailedNotice), HUD::kSaveFailedSeconds);
}

}  // namespace

void OnSaveStatus(bool failing) {
  HUD* hud = HUD::Existing();
  if (!failing) {
    // Taken down only where it may be showing: an owed notice never went up.
    if (!owed && hud && !hud->gameObject().IsDestroyed()) hud->HideNotibar(HUD::kNotibarSlide);
    owed = false;
    return;
  }
  if (hud && InRoom(*hud)) {
    Show(*hud);
    return;
  }
  owed = true;
  eng::log::Warning("Saving fails; the player is told in the next room");
}

void Update(HUD& hud) {
  if (owed && InRoom(hud)) Show(hud);
}

bool Owed() { return owed; }
void Reset() { owed = false; }

}  // namespace game::SaveNotice
