#include "game/missions/oldlady/invitation_modal.h"

#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/inventory_panels.h"
#include "game/scene/base_manager.h"
#include "game/state/general.h"

namespace game {

void InvitationModal::Awake() { gameObject().name = kName; }

void InvitationModal::Show() {
  General::ShowingModal = true;
  ui::SetAlpha(gameObject().Find(backdropPath), 0.5f);
}

void InvitationModal::HitDate() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
  BaseManager::GameShout("hit.date.invitation");
}

void InvitationModal::Close() {
  if (closing_) return;
  closing_ = true;
  if (HUD* hud = HUD::Existing(); hud && hud->IsDialogShowing()) hud->KillDialog();
  General::ShowingModal = false;
  world().Destroy(&gameObject());
}

void InvitationModal::OnDestroy() { General::ShowingModal = false; }

void InvitationModal::Describe(eng::TypeBuilder<InvitationModal>& t) {
  t.Field("backdropPath", &InvitationModal::backdropPath)
      .Method("Show", &InvitationModal::Show)
      .Method("HitDate", &InvitationModal::HitDate)
      .Method("Close", &InvitationModal::Close);
}

CASEWORK_COMPONENT(InvitationModal);

// Through the panel's registered Show: the picture panel belongs to the game's flow, which the
// cases do not include.
void OldLadyNegativePicture::Start() { InventoryPanels::Invoke(gameObject(), "Show"); }

CASEWORK_COMPONENT(OldLadyNegativePicture);

}  // namespace game
