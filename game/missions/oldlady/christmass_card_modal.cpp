/*
 * Fills the panel with found pieces or outlines, adds a delayed one-time comment and ends a
 * showing dialogue on closing. Awake resolves the configured paths into object pointers, ReadState
 * sets the three piece and outline pairs from the held items, and OnShown dims the backdrop and
 * schedules the comment. Close is guarded so its work runs once.
 */
#include "game/missions/oldlady/christmass_card_modal.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/hud/hud.h"
#include "game/hud/ui_alpha.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {

namespace {

// The piece when found, else its outline.
void ShowPiece(eng::GameObject* piece, eng::GameObject* outline, const char* item) {
  // The joined card stands for all three pieces, so holding it alone shows them all and no
  // outline.
  const bool found = RoomLinks::ContainsItem(item) || RoomLinks::ContainsItem(OldLady::ChristmassCard);
  if (piece) piece->SetActive(found);
  if (outline) outline->SetActive(!found);
}

}  // namespace

void ChristmassCardModal::Awake() {
  gameObject().name = kName;
  eng::GameObject& self = gameObject();
  paper1 = self.Find(paper1Path);
  paper2 = self.Find(paper2Path);
  paper3 = self.Find(paper3Path);
  paper1Off = self.Find(paper1OffPath);
  paper2Off = self.Find(paper2OffPath);
  paper3Off = self.Find(paper3OffPath);
  // An absent object is tolerated: ShowPiece skips null pointers, so the others are still set.
  if (!paper1 || !paper2 || !paper3) eng::log::Warning("ChristmassCardModal: a card piece is missing");
  PuzzlePanel::Awake();
}

void ChristmassCardModal::ReadState() {
  ShowPiece(paper1, paper1Off, OldLady::PaperPiece1);
  ShowPiece(paper2, paper2Off, OldLady::PaperPiece2);
  ShowPiece(paper3, paper3Off, OldLady::PaperPiece3);
}

void ChristmassCardModal::OnShown() {
  ui::SetAlpha(gameObject().Find(backdropPath), 0.5f);
  After(kCommentDelay,
        [] { Tools::ShoutOnlyOnce(PrefsKeysOldLady::OpenChristmassCard, "comment.on.opening.incomplete.card"); });
}

void ChristmassCardModal::Close() {
  if (closing_) return;
  // Set before the dialogue is killed, so a Close reached again from there returns at once.
  closing_ = true;
  if (HUD* hud = HUD::Existing(); hud && hud->IsDialogShowing()) hud->KillDialog();
  PuzzlePanel::Close();
}

void ChristmassCardModal::Describe(eng::TypeBuilder<ChristmassCardModal>& t) {
  DescribePanel(t);
  t.Field("paper1", &ChristmassCardModal::paper1Path)
      .Field("paper2", &ChristmassCardModal::paper2Path)
      .Field("paper3", &ChristmassCardModal::paper3Path)
      .Field("paper1Off", &ChristmassCardModal::paper1OffPath)
      .Field("paper2Off", &ChristmassCardModal::paper2OffPath)
      .Field("paper3Off", &ChristmassCardModal::paper3OffPath)
      .Field("backdropPath", &ChristmassCardModal::backdropPath);
}

CASEWORK_COMPONENT(ChristmassCardModal);

}  // namespace game
