// The cable puzzle of the Fire living room: the tiles' connections, the first layout (unsolved
// and solvable), the one chain that solves it whatever the spare corner, lit dead ends, the
// grid's edges, and the passage box that opens it.
#include <array>
#include <set>
#include <string>

#include "game/missions/fire/cables_modal.h"
#include "game/missions/fire/fire_living_manager.h"
#include "tests/game/missions/fire_test_fixture.h"

namespace {

using game::CablesModal;
using game::Tile;
using game::TileType;
using Position = CablesModal::Position;

// The chain from the start to the end as (column, row), with the rotation each tile needs.
struct ChainTile {
  Position at;
  int rotation;
};
// Covers 15 of the 16 cells; the one left out is (0, 3), the spare corner. Each tile's open side
// meets the next one's: (0, 2) at rotation 0 opens Up and Right, and (1, 2) at rotation 2 opens
// Left and Down, on to (1, 3).
constexpr std::array<ChainTile, 15> kChain{{{{0, 0}, 2}, {{0, 1}, 0}, {{0, 2}, 0}, {{1, 2}, 2}, {{1, 3}, 0},
                                            {{2, 3}, 3}, {{2, 2}, 0}, {{2, 1}, 2}, {{1, 1}, 0}, {{1, 0}, 1},
                                            {{2, 0}, 1}, {{3, 0}, 2}, {{3, 1}, 0}, {{3, 2}, 0}, {{3, 3}, 0}}};

// Opens the cable panel straight from its prefab, sets tiles to known rotations and asks CheckPath
// whether the current gets through. Solving is seen through the callback given to Show, and the
// reach of the current through IsLit. The last test goes through the room's passage box instead,
// where the room supplies the callback.
class FireCablesTest : public firetest::FireTest {
 protected:
  // Returns null if the prefab or its component is missing, so callers assert on it. The callback
  // keeps the counter's address, so the counter must outlive any check the panel makes.
  CablesModal* OpenCables(int* solvedCount = nullptr) {
    eng::GameObject* o = world().InstantiatePrefab(CablesModal::kResource);
    CablesModal* panel = o ? o->GetComponent<CablesModal>() : nullptr;
    if (panel) panel->Show([solvedCount] {
        if (solvedCount) ++*solvedCount;
      });
    return panel;
  }
  // Sets the rotation directly and keeps the tile's type, without going through Tap. The assert
  // inside returns from this helper only, not from the test that called it.
  static void Turn(CablesModal& panel, Position p, int rotation) {
    Tile* tile = panel.GetTileAt(p);
    ASSERT_NE(tile, nullptr);
    tile->Setup(tile->tileType, rotation);
  }
};

// A plain TEST, since ConnectionsOf is static and needs neither an engine nor a panel.
TEST(CableTile, ConnectionsFollowTypeAndRotation) {
  using C = std::array<bool, 4>;  // Up, Right, Down, Left
  struct Row {
    TileType type;
    int rotation;
    C connections;
  };
  // Each step moves the open sides one place clockwise: a curve goes from Up-Right to Right-Down,
  // Down-Left and Left-Up. A straight looks the same again after two steps, so rotations 0 and 2
  // are equal, as are 1 and 3.
  const Row rows[] = {
      {TileType::Straight, 0, {true, false, true, false}}, {TileType::Straight, 1, {false, true, false, true}},
      {TileType::Straight, 2, {true, false, true, false}}, {TileType::Straight, 3, {false, true, false, true}},
      {TileType::Curve, 0, {true, true, false, false}},    {TileType::Curve, 1, {false, true, true, false}},
      {TileType::Curve, 2, {false, false, true, true}},    {TileType::Curve, 3, {true, false, false, true}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Tile::ConnectionsOf(r.type, r.rotation), r.connections)
        << (r.type == TileType::Straight ? "straight " : "curve ") << r.rotation;
  }
}

TEST_F(FireCablesTest, TilesAreNamedAndPlacedOnTheGridFromTheLayout) {
  CablesModal* panel = OpenCables();
  ASSERT_NE(panel, nullptr);
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      Tile* tile = panel->GetTileAt({c, r});
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->gameObject().name, "Tile_" + std::to_string(c) + "_" + std::to_string(r));
      // Columns run to the right and rows downwards: column 3 is at x = -235 + 480 = 245, and row
      // 3 at y = 508 - 480 = 28.
      EXPECT_FLOAT_EQ(tile->gameObject().transform.position.x, -235.f + 160.f * c);
      EXPECT_FLOAT_EQ(tile->gameObject().transform.position.y, 508.f - 160.f * r);
      // The maps are indexed row first, while a Position is column first; swapping them would
      // still compile and would read the mirrored cell.
      EXPECT_EQ(tile->tileType, CablesModal::tileMap[static_cast<size_t>(r)][static_cast<size_t>(c)]);
      EXPECT_EQ(tile->rotationIndex, CablesModal::rotMap[static_cast<size_t>(r)][static_cast<size_t>(c)]);
      // Turned clockwise a quarter per rotation step.
      EXPECT_FLOAT_EQ(tile->gameObject().transform.rotation, -90.f * tile->rotationIndex);
    }
  }
}

TEST_F(FireCablesTest, TheFirstLayoutIsNotSolvedAndLightsNothing) {
  int solved = 0;
  CablesModal* panel = OpenCables(&solved);
  ASSERT_NE(panel, nullptr);
  // The current enters through the Left side of (0, 0). With that side shut nothing can be
  // reached, so even the start tile stays dark.
  EXPECT_FALSE(panel->GetTileAt({0, 0})->connections[game::Left]);
  EXPECT_FALSE(panel->CheckPath());
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(panel->IsLit({c, r}));
  }
  EXPECT_EQ(solved, 0);
}

TEST_F(FireCablesTest, TheChainSolvesWhateverTheSpareCornerAndCallsBackOnce) {
  for (int corner = 0; corner < 4; ++corner) {
    SCOPED_TRACE(corner);
    int solved = 0;
    CablesModal* panel = OpenCables(&solved);
    ASSERT_NE(panel, nullptr);
    for (const ChainTile& t : kChain) Turn(*panel, t.at, t.rotation);
    // The spare corner is on no part of the chain, so each of its four rotations must leave the
    // result alone.
    Turn(*panel, {0, 3}, corner);
    EXPECT_TRUE(panel->CheckPath());
    // A second check on a solved grid still answers true but must not call back again.
    EXPECT_TRUE(panel->CheckPath());
    EXPECT_EQ(solved, 1);
    for (const ChainTile& t : kChain) EXPECT_TRUE(panel->IsLit(t.at));
    // Removed before the next pass opens its own panel, and before the counter its callback points
    // to goes out of scope.
    world().Destroy(&panel->gameObject());
    Frames(1);
  }
}

TEST_F(FireCablesTest, AChainBrokenAnywhereIsNotSolved) {
  CablesModal* panel = OpenCables();
  ASSERT_NE(panel, nullptr);
  for (size_t broken = 0; broken < kChain.size(); ++broken) {
    SCOPED_TRACE(broken);
    // The whole chain is laid again on each pass, which mends the tile broken in the pass before,
    // so just one is wrong at a time.
    for (const ChainTile& t : kChain) Turn(*panel, t.at, t.rotation);
    // A quarter turn breaks both kinds of tile: a straight goes from Up-Down to Left-Right. A half
    // turn would leave a straight as it was.
    Turn(*panel, kChain[broken].at, kChain[broken].rotation + 1);
    EXPECT_FALSE(panel->CheckPath());
  }
}

TEST_F(FireCablesTest, AReachedTileThatLeadsNowhereIsStillLit) {
  CablesModal* panel = OpenCables();
  ASSERT_NE(panel, nullptr);
  Turn(*panel, {0, 0}, 2);  // Left-Down: the current comes in
  Turn(*panel, {0, 1}, 0);  // Up-Down
  Turn(*panel, {0, 2}, 0);  // Up-Right, towards (1,2), which has no Left side at rotation 1
  EXPECT_FALSE(panel->CheckPath());
  // The check works both ways: these three must be lit and the other thirteen dark, including (1,
  // 2), which the current meets but cannot enter.
  const std::set<Position> lit{{0, 0}, {0, 1}, {0, 2}};
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_EQ(panel->IsLit({c, r}), lit.count({c, r}) > 0) << c << "," << r;
  }
}

TEST_F(FireCablesTest, PositionsOffTheGridHoldNoTile) {
  CablesModal* panel = OpenCables();
  ASSERT_NE(panel, nullptr);
  // One step past each of the four edges, then past two at once. The answer must be null, not a
  // read outside the grid.
  for (Position p : {Position{-1, 0}, Position{4, 0}, Position{0, -1}, Position{0, 4}, Position{4, 4}}) {
    EXPECT_EQ(panel->GetTileAt(p), nullptr) << p.first << "," << p.second;
  }
  // The last valid corner, so that a lookup giving null for everything could not pass.
  EXPECT_NE(panel->GetTileAt({3, 3}), nullptr);
}

TEST_F(FireCablesTest, ATapTurnsATileAQuarterAndFourComeBackRound) {
  CablesModal* panel = OpenCables();
  ASSERT_NE(panel, nullptr);
  Tile* tile = panel->GetTileAt({1, 1});
  const auto first = tile->connections;
  tile->Tap();
  EXPECT_EQ(tile->rotationIndex, 0);  // 3 + 1 wraps
  EXPECT_EQ(tile->connections, Tile::ConnectionsOf(TileType::Curve, 0));
  // Three more taps make four with the one above, a full turn.
  for (int i = 0; i < 3; ++i) tile->Tap();
  EXPECT_EQ(tile->connections, first);
}

TEST_F(FireCablesTest, OnceFixedTheTilesNoLongerTurn) {
  // Stored before the panel opens. A tap then gives a shout, and the start tile keeps its rotation
  // of 0.
  Set("ElectricityFixed");
  CablesModal* panel = OpenCables();
  ASSERT_NE(panel, nullptr);
  Tile* tile = panel->GetTileAt({0, 0});
  tile->Tap();
  EXPECT_EQ(tile->rotationIndex, 0);
  EXPECT_EQ(LastShout(), "electricity.fixed");
}

TEST_F(FireCablesTest, ThePassageBoxOpensThePanelOnlyWhileOpenAndNotFixed) {
  auto* living = Find<game::FireLivingManager>("FireLivingManager");
  ASSERT_NE(living, nullptr);
  living->ClickPassageBox();
  Frames(1);
  EXPECT_EQ(world().Find(CablesModal::kName), nullptr);
  EXPECT_EQ(LastShout(), "electric.box.closed");
  Set("PassageBoxOpen");
  living->ClickPassageBox();
  Frames(1);
  auto* panel = Find<CablesModal>(CablesModal::kName);
  ASSERT_NE(panel, nullptr);
  for (const ChainTile& t : kChain) Turn(*panel, t.at, t.rotation);
  // The callback here is the room's own, so solving the grid is what stores the flag, adds the
  // progress step and shouts.
  EXPECT_TRUE(panel->CheckPath());
  EXPECT_TRUE(Is("ElectricityFixed"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("ElectricityFixed"));
  EXPECT_EQ(LastShout(), "electric.box.fixed");
  // The panel stays open; the box now only comments.
  EXPECT_NE(world().Find(CablesModal::kName), nullptr);
  // Closed first, or the search below would find this old panel and could not tell whether the box
  // had opened a new one.
  panel->ClosePanel();
  Frames(1);
  living->ClickPassageBox();
  Frames(1);
  EXPECT_EQ(world().Find(CablesModal::kName), nullptr);
  EXPECT_EQ(LastShout(), "electricity.fixed");
}

}  // namespace
