#pragma once
// The dorm room: a talking joint in a cloud of its own smoke. Window, vent and door each let
// the smoke out; sealed all three ways (window closed, nylon and tape over the vent, a wet
// towel under the door) the joint suffocates, forty-five minutes later. The room also gives
// the batteries, the towel, the cassette recorder and the mosquito net.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/drug/drug_base_manager.h"

namespace eng {
class GameObject;
class ParticleEmitter;
class SkeletonAnimation;
}  // namespace eng

namespace game {

// How thick the room's smoke is for a state of the seals.
struct SmokeLevel {
  float emissionRate;  // the joint's puffs a second
  bool low, med, high;  // which layers of room smoke show
  bool operator==(const SmokeLevel&) const = default;
};

class DrugJointRoomManager : public DrugBaseManager {
 public:
  // Scene data: where the room's parts are.
  std::string jointObject = "Characters/Joint";
  std::string paper1Object = "Characters/Paper1";
  std::string paper2Object = "Characters/Paper2";
  std::string smokeObject = "Smoke";
  std::string smokeLowObject = "Characters/SmokeLow";
  std::string smokeMedObject = "Characters/SmokeMed";
  std::string smokeHighObject = "Characters/SmokeHigh";

  eng::SkeletonAnimation* joint = nullptr;
  eng::SkeletonAnimation* paper1 = nullptr;
  eng::SkeletonAnimation* paper2 = nullptr;
  eng::ParticleEmitter* smoke = nullptr;
  eng::GameObject* smokeLow = nullptr;
  eng::GameObject* smokeMed = nullptr;
  eng::GameObject* smokeHigh = nullptr;
  bool opening = false;  // the window's fade is running

  static constexpr int kSuffocationMinutes = 45;
  static constexpr float kTimePassedText = 3;

  // The smoke for: window open, vent clogged, towel laid.
  static SmokeLevel SmokeFor(bool windowOpen, bool ventClogged, bool towelUsed);

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // The smoke as the seals say, at once (speed 0) or faded.
  void UpdateSmoke(float speed);
  // All three seals: the joint dies behind the time-passed panel. True when it fired.
  bool CheckJointSuffocated();

  // ---- taps
  void PickupTowell();
  void PickupBatteries();
  void PickupMosquitoNet();
  void PickupRecorder();
  void ClickJoint();
  void ClickVentilation();
  void ClickWindow();
  void ClickDoor();
  // ---- dialogue triggers
  void ShowJointOptions();
  void ExitJointConversation();

  static void Describe(eng::TypeBuilder<DrugJointRoomManager>& t);

 private:
  static bool WindowOpen();
  void JointDies();          // the panel's middle: the screen is black
  void SealedWithout(const char* comment);  // a seal laid: smoke, the test, or the comment
};

}  // namespace game
