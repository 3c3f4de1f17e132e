/*
 * Keeps a tile's rotation index, drawn angle and open sides in step, and hands taps to the panel
 * that owns it.
 */
#include "game/missions/fire/cable_tile.h"

#include "engine/core/object.h"
#include "game/missions/fire/cables_modal.h"

namespace game {

std::array<bool, 4> Tile::ConnectionsOf(TileType type, int rotation) {
  // In C++ the remainder keeps the sign, so 4 is added before the second one: -1 becomes 3.
  const int r = ((rotation % 4) + 4) % 4;
  std::array<bool, 4> c{};
  if (type == TileType::Straight) {
    c[static_cast<size_t>(r % 2)] = true;
    c[static_cast<size_t>(r % 2 + 2)] = true;
  } else {
    c[static_cast<size_t>(r)] = true;
    c[static_cast<size_t>((r + 1) % 4)] = true;
  }
  return c;
}

void Tile::Setup(TileType type, int rotation) {
  tileType = type;
  rotationIndex = ((rotation % 4) + 4) % 4;
  gameObject().transform.rotation = -90.f * static_cast<float>(rotationIndex);
  UpdateConnections();
}

void Tile::UpdateConnections() { connections = ConnectionsOf(tileType, rotationIndex); }

void Tile::RotateTile() {
  rotationIndex = (rotationIndex + 1) % 4;
  // The index wraps from 3 to 0 while the angle goes on from -270 to -360, which looks the same.
  gameObject().transform.rotation -= 90.f;
  UpdateConnections();
}

void Tile::OnPointerClick(const eng::PointerEventData&) { Tap(); }

void Tile::Tap() {
  if (modal) modal->TileTapped(*this);
}

CASEWORK_COMPONENT(Tile);

}  // namespace game
