#pragma once
// What the recorder and the remote share on top of PuzzlePanel: their parts found by path below
// the panel (a missing one is logged once and skipped), shown or hidden, and the common close:
// a showing line is dismissed, then the panel goes. Escape closes the same way.
#include <string>
#include <string_view>

#include "game/scene/puzzle_panel.h"

namespace eng {
class GameObject;
}

namespace game {

class DrugPanel : public PuzzlePanel {
 public:
  // The close button and Escape.
  void ClosePanel();
  void Update() override;

 protected:
  explicit DrugPanel(std::string name) : PuzzlePanel(std::move(name)) {}

  // What closing adds before the panel goes.
  virtual void BeforeClose() {}

  eng::GameObject* Part(const std::string& path) const;
  static void SetVisible(eng::GameObject* part, bool visible);
  static bool Visible(const eng::GameObject* part);
  // The active room is `scene`.
  bool InScene(std::string_view scene) const;
  // A refusal: the last voice-over stops and the shout is said.
  static void Refuse(std::string_view shout);
};

}  // namespace game
