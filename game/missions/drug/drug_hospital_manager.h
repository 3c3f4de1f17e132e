#pragma once
// The hospital room: the patient sees the world through a blur that clears with every drug
// dealt with (joint, cocaine, pill). With all three done, talking to him ends the case.
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "game/missions/drug/drug_base_manager.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace game {

class DrugHospitalManager : public DrugBaseManager {
 public:
  std::string manObject = "Characters/Man";  // scene data

  eng::SkeletonAnimation* man = nullptr;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickMan();
  // ---- dialogue triggers
  void ExitManConversation();
  void ExitManConversationSuccess();

  // How many of the three drugs are done (0 to 3).
  static int DrugsDone();
  // The look of the blur for that count: the material resource, "" when the screen is clear.
  static std::string_view BlurMaterial(int drugsDone);
  // Makes the overlay frosted glass as a material resource says ({"color": veil, "blurRadius":
  // canvas pixels, "sprite": veil picture}); a missing or broken one leaves it as it is (logged).
  static void ApplyBlurMaterial(eng::GameObject& overlay, std::string_view material);

  static void Describe(eng::TypeBuilder<DrugHospitalManager>& t);

 private:
  void SetBlur(int drugsDone);
};

}  // namespace game
