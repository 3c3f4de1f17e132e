#pragma once
// The class blackboard as a face composer: four features (eyes, nose, mouth, head), each a
// row of options of which one shows. A tap on a feature steps it to its next option (the
// last wraps to the first) and saves the choice. The face is recognised the moment all four
// show the man's features, whichever is changed last: "ManUnmasked", once.
//
// Only the player's taps recognise the face: a visit that merely shows the saved choices never
// does, and a face already recognised never is again.
#include <array>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"

namespace eng {
class GameObject;
}

namespace game {

class OldLadyBlackboardManager : public OldLadyBaseManager {
 public:
  // The man's face, matching the Christmas card: thick brows, big round nose, thin moustache
  // with a gap-toothed grin, lanky face under black curls.
  static constexpr int CorrectEye = 2;
  static constexpr int CorrectNose = 3;
  static constexpr int CorrectMouth = 1;
  static constexpr int CorrectHead = 2;

  // Scene data: the options of each feature by path; empty means the children of
  // "Eyes", "Noses", "Mouths", "Heads" in order.
  std::vector<std::string> eyesPaths, nosesPaths, mouthsPaths, headsPaths;

  std::vector<eng::GameObject*> eyes, noses, mouths, heads;
  int indexEye = 0, indexNose = 0, indexMouth = 0, indexHead = 0;
  bool success = false;

  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // Shows only the option at `index`.
  static void UpdateFace(const std::vector<eng::GameObject*>& options, int index);
  bool IsCorrectFace() const;

  // ---- taps
  void ClickEye();
  void ClickNose();
  void ClickMouth();
  void ClickHead();
  void Exit();

  // ---- dialogue trigger
  void Shout();

  static void Describe(eng::TypeBuilder<OldLadyBlackboardManager>& t);

 private:
  std::vector<eng::GameObject*> Options(const std::vector<std::string>& paths, const char* container) const;
  void Step(std::vector<eng::GameObject*>& options, int& index, const char* key);
  void CheckFace();
};

}  // namespace game
