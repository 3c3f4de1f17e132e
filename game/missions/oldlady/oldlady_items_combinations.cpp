// Item on item in the Old lady case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_panels.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"

namespace game {

bool DoOldLadyItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  const auto pieces = [&is](const char* other) {
    return is(other, "PaperPiece1") || is(other, "PaperPiece2") || is(other, "PaperPiece3");
  };
  if (is("Tuna", "ValerianPlant")) {
    grid.Merge("Tuna", "ValerianPlant", "TunaPlant", SoundFx::Textile1);
  } else if (is("Pliers", "Hanger")) {
    Sound(SoundFx::Textile1);
    grid.RemoveItem("Hanger");
    grid.RemoveItem("Pliers");
    Flag("PliersUsed");
    AddSilently(grid, "HangerBent");
  } else if (is("Hammer", "Hanger")) {
    Shout("use.hammer.on.hanger");
  } else if (is("Ladder", "Wheel1")) {
    Flag("LadderUsed");
    grid.Merge("Ladder", "Wheel1", "StretcherOneWheel", SoundFx::Wood);
  } else if (is("Ladder", "Rudder")) {
    Flag("LadderUsed");
    grid.Merge("Ladder", "Rudder", "StretcherRudder", SoundFx::Wood);
  } else if (is("Rudder", "Wheel1")) {
    Shout("need.something.middle");
  } else if (is("MagnifyingGlass", "ChristmassCard")) {
    OpenChristmassCard();
  } else if (is("MagnifyingGlass", "Invitation")) {
    OpenInvitation();
  } else if (is("StretcherRudder", "Wheel1")) {
    grid.Merge("StretcherRudder", "Wheel1", "Stretcher", SoundFx::Wood);
  } else if (is("StretcherOneWheel", "Rudder")) {
    grid.Merge("StretcherOneWheel", "Rudder", "Stretcher", SoundFx::Wood);
  } else if (is("MagnifyingGlass", "Negative")) {
    InventoryPanels::DestroyOpen({"ChristmassCardModal", "InvitationModal"});
    GetInventoryHost().HideInventory(true);
    if (!InventoryPanels::FindOpen("NegativeModal")) {
      Progress("NegativeWatched");
      Flag("NegativeWatched");
      InventoryPanels::Instantiate("NegativeModal", "Prefabs/OldLady/NegativeModal");
    }
  } else if (is("Identikit", "ChristmassCard") || pieces("Identikit")) {
    Shout("use.identikit.on.card");
  } else if (is("BlankPaper", "Pencil")) {
    grid.Merge("BlankPaper", "Pencil", "Identikit", SoundFx::Textile1);
  } else if (is("PaperPiece1", "PaperPiece2") || is("PaperPiece1", "PaperPiece3") || is("PaperPiece2", "PaperPiece3")) {
    JoinPaperPieces(grid, true);
  } else {
    return false;
  }
  return true;
}

}  // namespace game
