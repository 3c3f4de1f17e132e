// Item on item in the Old lady case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/oldlady_panels.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"

namespace game {

// Returns true when the pair was handled, even if the only result is a spoken hint, and false when
// no branch knows it. Inside this function Flag comes from ItemSteps and sets a flag, unlike the
// room managers' Flag, which reads one.
bool DoOldLadyItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  const auto pieces = [&is](const char* other) {
    return is(other, OldLady::PaperPiece1) || is(other, OldLady::PaperPiece2) || is(other, OldLady::PaperPiece3);
  };
  if (is(OldLady::Tuna, OldLady::ValerianPlant)) {
    grid.Merge(OldLady::Tuna, OldLady::ValerianPlant, OldLady::TunaPlant, SoundFx::Textile1);
  } else if (is(OldLady::Pliers, OldLady::Hanger)) {
    Sound(SoundFx::Textile1);
    grid.RemoveItem(OldLady::Hanger);
    grid.RemoveItem(OldLady::Pliers);
    Flag(PrefsKeysOldLady::PliersUsed);
    AddSilently(grid, OldLady::HangerBent);
  } else if (is(OldLady::Hammer, OldLady::Hanger)) {
    Shout("use.hammer.on.hanger");
  } else if (is(OldLady::Ladder, OldLady::Wheel1)) {
    // The ladder stops being a held item here, so the flag has to record that it was taken;
    // without it the bedroom would show the ladder again and let the hatch close.
    Flag(PrefsKeysOldLady::LadderUsed);
    grid.Merge(OldLady::Ladder, OldLady::Wheel1, OldLady::StretcherOneWheel, SoundFx::Wood);
  } else if (is(OldLady::Ladder, OldLady::Rudder)) {
    Flag(PrefsKeysOldLady::LadderUsed);
    grid.Merge(OldLady::Ladder, OldLady::Rudder, OldLady::StretcherRudder, SoundFx::Wood);
  } else if (is(OldLady::Rudder, OldLady::Wheel1)) {
    // The two parts have nothing to join them until one has been merged with the ladder.
    Shout("need.something.middle");
  } else if (is(OldLady::MagnifyingGlass, OldLady::ChristmassCard)) {
    OpenChristmassCard();
  } else if (is(OldLady::MagnifyingGlass, OldLady::Invitation)) {
    OpenInvitation();
  } else if (is(OldLady::StretcherRudder, OldLady::Wheel1)) {
    // The stretcher can be built in either order: ladder and rudder first, then Wheel1 here, or
    // ladder and Wheel1 first, then the rudder in the next branch. Both end in the same item.
    grid.Merge(OldLady::StretcherRudder, OldLady::Wheel1, OldLady::Stretcher, SoundFx::Wood);
  } else if (is(OldLady::StretcherOneWheel, OldLady::Rudder)) {
    grid.Merge(OldLady::StretcherOneWheel, OldLady::Rudder, OldLady::Stretcher, SoundFx::Wood);
  } else if (is(OldLady::MagnifyingGlass, OldLady::Negative)) {
    // The negative's own panel is left out of this list so that FindOpen below can still see it; a
    // repeat use then neither opens a second panel nor records progress again.
    InventoryPanels::DestroyOpen({"ChristmassCardModal", "InvitationModal"});
    GetInventoryHost().HideInventory(true);
    if (!InventoryPanels::FindOpen("NegativeModal")) {
      Progress(PrefsKeysOldLady::NegativeWatched);
      Flag(PrefsKeysOldLady::NegativeWatched);
      InventoryPanels::Instantiate("NegativeModal", "Prefabs/OldLady/NegativeModal");
    }
  } else if (is(OldLady::Identikit, OldLady::ChristmassCard) || pieces(OldLady::Identikit)) {
    Shout("use.identikit.on.card");
  } else if (is(OldLady::BlankPaper, OldLady::Pencil)) {
    grid.Merge(OldLady::BlankPaper, OldLady::Pencil, OldLady::Identikit, SoundFx::Textile1);
  } else if (is(OldLady::PaperPiece1, OldLady::PaperPiece2) || is(OldLady::PaperPiece1, OldLady::PaperPiece3) ||
             is(OldLady::PaperPiece2, OldLady::PaperPiece3)) {
    // Any two pieces lead here, but the card is made only when all three are held.
    JoinPaperPieces(grid, true);
  } else {
    return false;
  }
  return true;
}

}  // namespace game
