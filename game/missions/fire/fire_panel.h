#pragma once
// What the Fire case's five panels share on top of PuzzlePanel: parts found by path below the
// panel (a missing one is logged and skipped), each panel's static `Showing` flag, and the
// case's common close: a showing line is dismissed, then the panel goes.
#include <string>
#include <string_view>

#include "game/scene/puzzle_panel.h"

namespace eng {
class GameObject;
}

namespace game {

class FirePanel : public PuzzlePanel {
 public:
  // The close button and Escape: the common close, unless CanClose says no.
  void ClosePanel();
  void Update() override;

  // What every Fire panel's data may call: "Show" and "Close" (the common close).
  template <class T>
  static void DescribeFirePanel(eng::TypeBuilder<T>& t) {
    t.Method("Show", &T::ShowPanel).Method("Close", &T::ClosePanel);
  }
  void ShowPanel() { Show(); }

 protected:
  FirePanel(std::string name, bool& showing) : PuzzlePanel(std::move(name)), showing_(showing) {}

  virtual bool CanClose() const { return true; }
  void OnShown() override { showing_ = true; }
  void OnStopped() override { showing_ = false; }

  // The part at `path` below the panel; logged when missing.
  eng::GameObject* Part(const std::string& path) const;
  static void SetVisible(eng::GameObject* part, bool visible);
  static bool Visible(const eng::GameObject* part);

 private:
  bool& showing_;
};

}  // namespace game
