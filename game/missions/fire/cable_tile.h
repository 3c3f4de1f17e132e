#pragma once
// One tile of the cable puzzle: a straight or a curved piece of cable that turns a quarter
// clockwise on each tap. Its connections (Up, Right, Down, Left) follow from its type and
// rotation: a straight one joins Up-Down at rotations 0 and 2, Left-Right at 1 and 3; a curve
// joins its rotation's side and the next one clockwise (0: Up-Right, 1: Right-Down, ...).
#include <array>

#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace game {

class CablesModal;

enum class TileType { Straight = 0, Curve = 1 };
enum class Rotation { Rot0 = 0, Rot90 = 1, Rot180 = 2, Rot270 = 3 };

// Sides, indexed as in `connections` and CablesModal::directions.
enum TileSide { Up = 0, Right = 1, Down = 2, Left = 3 };

class Tile : public eng::Component, public eng::IPointerClickHandler {
 public:
  TileType tileType = TileType::Straight;
  int rotationIndex = 0;  // 0 to 3 (Rotation)
  std::array<bool, 4> connections{};
  CablesModal* modal = nullptr;  // set by the panel that built the tile

  void OnPointerClick(const eng::PointerEventData& e) override;
  // A tap: the panel decides whether the tile may turn.
  void Tap();
  // A quarter turn clockwise and the new connections.
  void RotateTile();
  void UpdateConnections();
  // Sets type and rotation at once, the tile turned to match.
  void Setup(TileType type, int rotation);

  static std::array<bool, 4> ConnectionsOf(TileType type, int rotation);

  static void Describe(eng::TypeBuilder<Tile>& t) { t.Method("Tap", &Tile::Tap); }
};

}  // namespace game
