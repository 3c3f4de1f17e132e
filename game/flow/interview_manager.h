#pragma once
// The interview scene: the Scientist talks with the client of a case before it (the opening
// conversation) and after it (the closing one). The conversations' last lines call back here
// through dialogue triggers to leave the scene.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace game {

struct CaseRecord;

class InterviewManager : public eng::Component {
 public:
  static constexpr float kAmbienceVolume = 0.2f;  // times the effects volume
  static constexpr float kDialogDelay = 1;
  static constexpr float kToMachineFade = 1.5f;
  static constexpr float kToCarrouselFade = 0.4f;
  static constexpr const char* kScientistOptions = "scientist.options";
  static constexpr const char* kHitScientist = "hit.scientist";

  eng::SkeletonAnimation* scientist = nullptr;
  std::string mission;

  // The ends of the conversations, called by their last lines' triggers: "<Case>ConversationStart"
  // and "<Case>ConversationEnd" for every registered case (resolved by name, see Describe).
  // The closing one leads to the carousel, or to the ending after the last case.
  void OpeningEnds();
  void ClosingEnds();

  void ClickScientist();
  void ShowScientistOptions();
  void ExitScientistConversation();
  void StartDialog();
  void RestoreSceneState();
  void DestroyMusic();

  // The dialogue key of this interview: "start." or "end." and the mission in lower case.
  static std::string DialogKey(std::string_view mission, bool end);
  // The client's figures of a case, below its group (none for an unknown mission).
  std::vector<eng::SkeletonAnimation*> FiguresOf(std::string_view mission) const;

  void Awake() override;
  void Start() override;
  void Update() override;

  using Member = void (InterviewManager::*)();
  static void Describe(eng::TypeBuilder<InterviewManager>& t);

 private:
  void TalkAnimations();
  // The figure speaking as `speaker` in the current case's group, or nullptr.
  eng::SkeletonAnimation* FigureOf(std::string_view speaker) const;
  // The case's group of figures in the scene, or nullptr.
  eng::GameObject* GroupOf(const CaseRecord* record) const;
  std::map<std::string, eng::GameObject*, std::less<>> groups_;
  eng::Routine DialogAfterDelay();
  bool leaving_ = false;
};

}  // namespace game
