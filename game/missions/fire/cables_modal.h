#pragma once
// The cable puzzle inside the living room's electrical passage box: a 4x4 grid of straight and
// curved cable tiles. Each tap turns a tile a quarter; after every turn the current floods
// from the top-left tile (entering from its left side) through every joined pair of sides, the
// reached tiles light up (dangling branches too), and when it leaves the bottom-right tile on
// its right side the puzzle is solved and the completion action runs. The panel stays open.
//
// The rotations are not saved: a reopened panel starts from the same layout, which is always
// solvable. Once "ElectricityFixed" is set the tiles no longer turn.
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/registry.h"
#include "game/missions/fire/cable_tile.h"
#include "game/missions/fire/fire_panel.h"

namespace game {

class CablesModal : public FirePanel {
 public:
  static constexpr const char* kName = "CablesModal";
  static constexpr const char* kResource = "Prefabs/Fire/CablesModal";
  static constexpr int GRID_ROWS = 4;
  static constexpr int GRID_COLS = 4;
  static constexpr float INIT_X = -235;
  static constexpr float INIT_Y = 508;
  static constexpr float CELL_SIZE = 160;
  using Position = std::pair<int, int>;  // (column, row), rows counting downwards
  static constexpr Position startPoint{0, 0};
  static constexpr Position endPoint{3, 3};
  static constexpr std::array<Position, 4> directions{Position{0, -1}, Position{1, 0}, Position{0, 1}, Position{-1, 0}};
  // The layout, row by row: type and first rotation of each tile.
  static constexpr std::array<std::array<TileType, 4>, 4> tileMap{{
      {TileType::Curve, TileType::Curve, TileType::Straight, TileType::Curve},
      {TileType::Straight, TileType::Curve, TileType::Curve, TileType::Straight},
      {TileType::Curve, TileType::Curve, TileType::Straight, TileType::Straight},
      {TileType::Curve, TileType::Curve, TileType::Curve, TileType::Curve},
  }};
  static constexpr std::array<std::array<int, 4>, 4> rotMap{{{0, 0, 0, 1}, {1, 3, 1, 1}, {2, 1, 1, 1}, {3, 3, 1, 0}}};

  static inline bool Showing = false;

  // Prefab data: the two templates (inactive children), where the tiles go, the four sprites.
  std::string straightTemplate = "Board/StraightTemplate";
  std::string curveTemplate = "Board/CurveTemplate";
  std::string tilesParent = "Board";
  std::string straightOff, curveOff, straightOn, curveOn;

  std::array<std::array<Tile*, GRID_ROWS>, GRID_COLS> grid{};  // [column][row]
  std::function<void()> callback;

  CablesModal() : FirePanel(kName, Showing) {}

  void Awake() override;
  void Show(std::function<void()> onSolved);
  Tile* GetTileAt(Position p) const;
  // Lights what the current reaches; true (and the completion action) when it gets through.
  bool CheckPath();
  void ResetTiles();
  void HighlightConnected(const std::set<Position>& reached);
  void TileTapped(Tile& tile);
  // Lit tiles, for tests and play scripts.
  bool IsLit(Position p) const;

  static void Describe(eng::TypeBuilder<CablesModal>& t);

 private:
  void BuildGrid();
  void SetSprite(Tile& tile, bool on) const;
  std::set<Position> lit_;
  bool solved_ = false;
};

}  // namespace game
