#pragma once
// The mission carousel: six video cassettes on a skeleton, the selected mission's title, a row
// of position dots and the mission's progress bar. Choosing a cassette starts the mission from
// its interview, resumes it where it was left, or offers to replay it.
#include <array>
#include <climits>
#include <vector>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
struct AnimationEvent;
}  // namespace eng

namespace game {

class CarrouselManager : public eng::Component {
 public:
  // The registered cases; each has a cassette, "1", "2", ... in carousel order.
  static int MissionCount();
  static constexpr int kNoBack = INT_MAX;
  static constexpr float kSelectDelay = 0.25f;
  static constexpr float kBarFade = 0.3f;
  static std::string CassetteOf(int index) { return std::to_string(index + 1); }

  eng::SkeletonAnimation* carrousel = nullptr;
  eng::Text* title = nullptr;
  int index = 0;
  std::vector<eng::Image*> dots;  // one per case; a case without a dot in the scene has none
  eng::GameObject* barProgress = nullptr;
  eng::GameObject* solvedMark = nullptr;  // on the cassette in front when its case is finished
  std::string circle = "Sprites/Carrousel/dot";
  std::string circleFill = "Sprites/Carrousel/dot_fill";
  bool clicking = false;

  void MoveForward();
  void MoveBackwards();
  void SelectMission();
  void OnClickBack();
  void StartMission();
  void ShowModals(const std::string& mission);
  void RestartMission(const std::string& mission);
  void ResartMissionWarning(const std::string& mission);
  void ShowSuccessMessage(const std::string& mission);
  void UpdatePercentage(const std::string& mission);
  void UpdateProgressBar(float val);
  void FadeBarProgress(float alpha, float speed);
  void UpdateDots();
  void UpdateTitle();
  void UpdateAnimations(std::string_view anim, int iLeft, int iRight, int iBack);
  static int GetIndex(int pValue);
  void HandleEvent(const eng::AnimationEvent& e);

  // The mission at a position, and the attachment its cassette shows.
  static std::string MissionAt(int position);
  static std::string AttachmentOf(int position);
  // The bar's caption for a value 0..1: "42%".
  static std::string PercentageText(float val);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(eng::TypeBuilder<CarrouselManager>& t);

 private:
  eng::Routine StartAfterFeed();
  std::string Selected() const { return MissionAt(index); }
};

}  // namespace game
