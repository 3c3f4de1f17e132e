#pragma once
// The clue wheel behind the living-room picture: two concentric rings of dog pictures and
// digits. The outer ring turns 36 degrees a tap, to the left when the tap lands on the left
// half of the screen and to the right otherwise; its angle and sector order are saved. It has
// no solved state: read together with the paper, it tells the padlock's code.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/scene/puzzle_panel.h"
#include "game/storage/value.h"

namespace eng {
class GameObject;
}

namespace game {

class DogBehaviorPuzzleModal : public PuzzlePanel {
 public:
  DogBehaviorPuzzleModal() : PuzzlePanel(kName) {}

  static constexpr const char* kName = "DogBehaviorPuzzleModal";
  static constexpr float kTurn = 0.5f;

  // The rings and the dark backdrop, by path below the panel (prefab data).
  std::string ring1Path = "Wheel/Ring1";
  std::string ring2Path = "Wheel/Ring2";
  std::string backdropPath = "Panel";

  eng::GameObject* ring1 = nullptr;
  eng::GameObject* ring2 = nullptr;
  float currentAngle1 = 0;
  float rotatingAngle = 36;
  IntList defRing1List{11, 3, 1, 0, 5, 4, 2, 6, 8, 9};
  IntList defRing2List{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  IntList ring1List;
  IntList ring2List;

  void Awake() override;

  // A tap on the outer ring: the tap's side of the screen gives the direction.
  void RotateRing();
  // The same with the side given: left turns -36 degrees and brings the last sector first.
  void Turn(bool left);

  static void Describe(eng::TypeBuilder<DogBehaviorPuzzleModal>& t);

 protected:
  void ReadState() override;  // the saved turn, or the default
  void OnShown() override;    // the backdrop dims the room
};

}  // namespace game
