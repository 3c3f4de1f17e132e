#pragma once
// The interview scene: the Scientist talks with the client of a case before it (the opening
// conversation) and after it (the closing one). The conversations' last lines call back here
// through dialogue triggers to leave the scene.
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace game {

class InterviewManager : public eng::Component {
 public:
  static constexpr float kAmbienceVolume = 0.2f;  // times the effects volume
  static constexpr float kDialogDelay = 1;
  static constexpr float kToMachineFade = 1.5f;
  static constexpr float kToCarrouselFade = 0.4f;
  static constexpr const char* kScientistOptions = "scientist.options";
  static constexpr const char* kHitScientist = "hit.scientist";

  eng::SkeletonAnimation* scientist = nullptr;
  eng::SkeletonAnimation* boy = nullptr;
  eng::SkeletonAnimation* mother = nullptr;
  eng::SkeletonAnimation* womanDog = nullptr;
  eng::SkeletonAnimation* oldLadyFigure = nullptr;
  eng::SkeletonAnimation* veteran = nullptr;
  eng::SkeletonAnimation* drugMan = nullptr;
  eng::SkeletonAnimation* fireMan = nullptr;
  eng::GameObject* monster = nullptr;
  eng::GameObject* dog = nullptr;
  eng::GameObject* oldLady = nullptr;
  eng::GameObject* war = nullptr;
  eng::GameObject* drug = nullptr;
  eng::GameObject* fire = nullptr;
  std::string mission;

  void MonsterConversationStart() { OpeningEnds(); }
  void DogConversationStart() { OpeningEnds(); }
  void FireConversationStart() { OpeningEnds(); }
  void OldLadyConversationStart() { OpeningEnds(); }
  void WarConversationStart() { OpeningEnds(); }
  void DrugConversationStart() { OpeningEnds(); }
  void MonsterConversationEnd() { ClosingEnds(); }
  void DogConversationEnd() { ClosingEnds(); }
  void FireConversationEnd() { ClosingEnds(); }
  void OldLadyConversationEnd() { ClosingEnds(); }
  void WarConversationEnd() { ClosingEnds(); }
  void DrugConversationEnd();

  void ClickScientist();
  void ShowScientistOptions();
  void ExitScientistConversation();
  void StartDialog();
  void RestoreSceneState();
  void DestroyMusic();

  // The dialogue key of this interview: "start." or "end." and the mission in lower case.
  static std::string DialogKey(std::string_view mission, bool end);
  // The client's speaker name in the interview's dialogue script ("" for an unknown mission).
  static std::string_view SpeakerOf(std::string_view mission);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(eng::TypeBuilder<InterviewManager>& t);

 private:
  void OpeningEnds();
  void ClosingEnds();
  void TalkAnimations();
  eng::SkeletonAnimation* FigureOf(std::string_view speaker) const;
  eng::Routine DialogAfterDelay();
  bool leaving_ = false;
};

}  // namespace game
