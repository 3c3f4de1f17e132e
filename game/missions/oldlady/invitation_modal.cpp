/*
 * Shows the invitation over a dimmed backdrop, voices its date on a tap and takes a showing
 * dialogue down on closing. A second small component opens the picture panel on its own object by
 * invoking Show at Start.
 */
#include "game/missions/oldlady/invitation_modal.h"

#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/inventory_panels.h"
#include "game/scene/base_manager.h"

namespace game {

void InvitationModal::Awake() {
  gameObject().name = kName;
  PuzzlePanel::Awake();
}

void InvitationModal::OnShown() {
  ui::SetAlpha(gameObject().Find(backdropPath), 0.5f);
}

void InvitationModal::HitDate() {
  // Running voice-overs are stopped first, so repeated taps do not talk over each other.
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
  BaseManager::GameShout("hit.date.invitation");
}

void InvitationModal::Close() {
  if (closing_) return;
  // Set first, so a Close reached again during the steps below does nothing.
  closing_ = true;
  if (HUD* hud = HUD::Existing(); hud && hud->IsDialogShowing()) hud->KillDialog();
  PuzzlePanel::Close();
}

void InvitationModal::Describe(eng::TypeBuilder<InvitationModal>& t) {
  DescribePanel(t);
  t.Field("backdropPath", &InvitationModal::backdropPath).Method("HitDate", &InvitationModal::HitDate);
}

CASEWORK_COMPONENT(InvitationModal);

// Through the panel's registered Show: the picture panel belongs to the game's flow, which the
// cases do not include.
void OldLadyNegativePicture::Start() { InventoryPanels::Invoke(gameObject(), "Show"); }

CASEWORK_COMPONENT(OldLadyNegativePicture);

}  // namespace game
