#pragma once
// The torn Christmas card: three pieces on the card's back, each shown once found (held, or
// joined into the card); a missing piece shows as its empty outline. The first time any card
// panel opens, the girl comments on it.
#include <string>

#include "engine/core/registry.h"
#include "game/scene/puzzle_panel.h"

namespace eng {
class GameObject;
}

namespace game {

class ChristmassCardModal : public PuzzlePanel {
 public:
  ChristmassCardModal() : PuzzlePanel(kName) {}

  static constexpr const char* kName = "ChristmassCardModal";
  static constexpr float kCommentDelay = 0.3f;

  // Paths below the panel (prefab data).
  std::string paper1Path = "Panel/Card/Piece1", paper2Path = "Panel/Card/Piece2", paper3Path = "Panel/Card/Piece3";
  std::string paper1OffPath = "Panel/Card/Piece1Off", paper2OffPath = "Panel/Card/Piece2Off",
              paper3OffPath = "Panel/Card/Piece3Off";
  std::string backdropPath = "Panel";

  eng::GameObject *paper1 = nullptr, *paper2 = nullptr, *paper3 = nullptr;
  eng::GameObject *paper1Off = nullptr, *paper2Off = nullptr, *paper3Off = nullptr;

  void Awake() override;
  // A showing line ends with the card.
  void Close() override;

  static void Describe(eng::TypeBuilder<ChristmassCardModal>& t);

 protected:
  void ReadState() override;  // each piece found or its outline
  void OnShown() override;    // the backdrop dims the room; the first opening's comment follows

 private:
  bool closing_ = false;
};

}  // namespace game
