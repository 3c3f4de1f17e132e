/*
 * Builds the board from two template objects and works out afresh after every turn how far the
 * current gets. A tap travels from the tile to TileTapped, which rotates it and calls CheckPath;
 * that darkens the board, floods it from the start tile and lights what was reached. The board is
 * stored as [column][row] but the layout tables as [row][column], so the indices swap while
 * building. The callback given to Show runs at most once in the life of a panel object.
 */
#include "game/missions/fire/cables_modal.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {

void CablesModal::Awake() {
  gameObject().name = kName;
  BuildGrid();
  FirePanel::Awake();
}

void CablesModal::BuildGrid() {
  eng::GameObject* straight = Part(straightTemplate);
  eng::GameObject* curve = Part(curveTemplate);
  eng::GameObject* parent = tilesParent.empty() ? &gameObject() : Part(tilesParent);
  // A parent path that finds nothing falls back to the panel itself, as an empty one does.
  if (!parent) parent = &gameObject();
  for (int r = 0; r < GRID_ROWS; ++r) {
    for (int c = 0; c < GRID_COLS; ++c) {
      const TileType type = tileMap[static_cast<size_t>(r)][static_cast<size_t>(c)];
      eng::GameObject* original = type == TileType::Straight ? straight : curve;
      // A missing template leaves the cell null, and the flood then treats that cell as a wall.
      if (!original) continue;
      eng::GameObject* o = world().Clone(*original, parent);
      if (!o) continue;
      o->SetActive(true);
      o->name = "Tile_" + std::to_string(c) + "_" + std::to_string(r);
      // Rows grow downwards while y grows upwards, hence the minus: column 3, row 3 lands at x =
      // -235 + 480 = 245 and y = 508 - 480 = 28.
      o->transform.position = {INIT_X + static_cast<float>(c) * CELL_SIZE, INIT_Y - static_cast<float>(r) * CELL_SIZE};
      Tile* tile = o->GetComponent<Tile>();
      if (!tile) tile = &o->AddComponent<Tile>();
      // Without this pointer Tile::Tap does nothing.
      tile->modal = this;
      // Setup comes before SetSprite, which picks the picture by the tile's type.
      tile->Setup(type, rotMap[static_cast<size_t>(r)][static_cast<size_t>(c)]);
      SetSprite(*tile, false);
      grid[static_cast<size_t>(c)][static_cast<size_t>(r)] = tile;
    }
  }
}

void CablesModal::Show(std::function<void()> onSolved) {
  callback = std::move(onSolved);
  PuzzlePanel::Show();
}

Tile* CablesModal::GetTileAt(Position p) const {
  // The flood asks for neighbours beyond the edge, such as column -1, and relies on getting null
  // for them.
  if (p.first < 0 || p.first >= GRID_COLS || p.second < 0 || p.second >= GRID_ROWS) return nullptr;
  return grid[static_cast<size_t>(p.first)][static_cast<size_t>(p.second)];
}

void CablesModal::SetSprite(Tile& tile, bool on) const {
  auto* image = tile.gameObject().GetComponent<eng::Image>();
  if (!image) return;
  const bool straight = tile.tileType == TileType::Straight;
  const std::string& sprite = straight ? (on ? straightOn : straightOff) : (on ? curveOn : curveOff);
  if (!sprite.empty()) image->sprite = sprite;
}

void CablesModal::ResetTiles() {
  lit_.clear();
  for (const auto& column : grid) {
    for (Tile* tile : column) {
      if (tile) SetSprite(*tile, false);
    }
  }
}

void CablesModal::HighlightConnected(const std::set<Position>& reached) {
  for (const Position& p : reached) {
    if (Tile* tile = GetTileAt(p)) SetSprite(*tile, true);
  }
  lit_ = reached;
}

bool CablesModal::IsLit(Position p) const { return lit_.count(p) > 0; }

bool CablesModal::CheckPath() {
  ResetTiles();
  Tile* start = GetTileAt(startPoint);
  Tile* end = GetTileAt(endPoint);
  if (!start || !end) return false;
  // The first tile starts as a curve at rotation 0 (Up and Right), so it takes two taps, to Down
  // and Left, before anything lights. Returning here leaves the whole board dark, since ResetTiles
  // has already run.
  if (!start->connections[Left]) return false;  // the current comes in from the left
  // Positions are marked as visited when they are pushed, so each one enters the frontier once and
  // a closed loop of cable cannot keep the search going.
  std::set<Position> visited{startPoint};
  std::vector<Position> frontier{startPoint};
  while (!frontier.empty()) {
    const Position p = frontier.back();
    frontier.pop_back();
    Tile* tile = GetTileAt(p);
    for (size_t d = 0; d < 4; ++d) {
      if (!tile->connections[d]) continue;
      const Position q{p.first + directions[d].first, p.second + directions[d].second};
      Tile* next = GetTileAt(q);
      // Both tiles must open towards each other. The facing side is two steps on: leaving by Right
      // (1) needs the neighbour's Left (3), and leaving by Left (3) needs its Right, (3 + 2) % 4 =
      // 1.
      if (!next || !next->connections[(d + 2) % 4] || visited.count(q)) continue;
      visited.insert(q);
      frontier.push_back(q);
    }
  }
  HighlightConnected(visited);
  // Reaching the last tile is not enough, it must also open to the right. The lighting is done
  // before this test so that partial paths show too.
  if (!visited.count(endPoint) || !end->connections[Right]) return false;
  if (!solved_) {
    solved_ = true;
    if (callback) callback();
  }
  return true;
}

void CablesModal::TileTapped(Tile& tile) {
  if (InputLocked()) return;
  // Once the power is fixed a tap only speaks a line; the tile is not turned and the path is not
  // checked.
  if (Tools::GetPrefBool(PrefsKeysFire::ElectricityFixed)) {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
    RoomLinks::GameShout("electricity.fixed");
    return;
  }
  tile.RotateTile();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::ButtonClick);
  CheckPath();
}

void CablesModal::Describe(eng::TypeBuilder<CablesModal>& t) {
  DescribeFirePanel(t);
  t.Field("straightTemplate", &CablesModal::straightTemplate)
      .Field("curveTemplate", &CablesModal::curveTemplate)
      .Field("tilesParent", &CablesModal::tilesParent)
      .Field("straightOff", &CablesModal::straightOff)
      .Field("curveOff", &CablesModal::curveOff)
      .Field("straightOn", &CablesModal::straightOn)
      .Field("curveOn", &CablesModal::curveOn)
      .Method("ResetTiles", &CablesModal::ResetTiles);
}

CASEWORK_COMPONENT(CablesModal);

}  // namespace game
