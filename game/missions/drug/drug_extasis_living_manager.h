#pragma once
// The party's living room: a talking ecstasy pill, guests asleep or dancing, big speakers and
// the air conditioner. Chill-out music gets the pill swaying, electronic music gets it wild;
// excited, with no water left in the flat and the air conditioner heating above 26 degrees, it
// collapses.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/missions/drug/drug_base_manager.h"

namespace eng {
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace game {

class DrugExtasisLivingManager : public DrugBaseManager {
 public:
  static constexpr float kChillVolume = 0.5f;
  static constexpr float kKitchenVolume = 0.1f;  // the music heard through the saloon door

  // Scene data: where the characters and the air conditioner's display are.
  std::string extasisDancingObject = "Characters/ExtasisDancer";
  std::string extasisChillObject = "Characters/ExtasisChill";
  std::string guyObject = "Characters/Guy";
  std::string womanObject = "Characters/Woman";
  std::string guySleepingObject = "Characters/GuySleeping";
  std::string guySleeping2Object = "Characters/GuySleeping2";
  std::string womanCouchObject = "Characters/WomanCouch";
  std::string coupleObject = "Characters/Couple";
  std::string speakersObject = "Characters/Speakers";
  std::string doorObject = "Characters/Door";
  std::string tempObject = "ACDisplay/Temp";

  eng::SkeletonAnimation* extasisDancing = nullptr;
  eng::SkeletonAnimation* extasisChill = nullptr;
  eng::SkeletonAnimation* guy = nullptr;
  eng::SkeletonAnimation* woman = nullptr;
  eng::SkeletonAnimation* guySleeping = nullptr;
  eng::SkeletonAnimation* guySleeping2 = nullptr;
  eng::SkeletonAnimation* womanCouch = nullptr;
  eng::SkeletonAnimation* couple = nullptr;
  eng::SkeletonAnimation* speakers = nullptr;
  eng::SkeletonAnimation* door = nullptr;
  eng::Text* temp = nullptr;
  eng::SkeletonAnimation* currentTalker = nullptr;  // the pill form whose talk follows the dialogue

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // The air conditioner's display shows "ACTemp" (the remote's panel calls it as it closes).
  void UpdateTemp();
  // The seated pill's menu leaves out the choice that does not fit how hot it is.
  static std::vector<std::string> RemovedChillOptions(bool hot);

  // ---- taps
  void PickupRemoteControl();
  void PickupCasette();
  void PickupCasettes();
  void ClickAC();
  void ClickSpeakers();
  void ClickExtasis();
  void Kitchen();
  // ---- dialogue triggers and the black screens' middles
  void ShowExtasisChillOptions();
  void ExitExtasisConversation();
  void MiddleChillCallback();
  void MiddleExcitedCallback();

  static void Describe(eng::TypeBuilder<DrugExtasisLivingManager>& t);

 private:
  void ShowKilled();
  void ShowQuiet();
  void ShowExcited();
  void ShowChill();
  void PlayChillMusic();
  void PlayElectronicMusic();
  // A fade to black and back (no text), whose middle switches the party.
  void BlackScene(void (DrugExtasisLivingManager::*middle)(), const char* endShout);
};

}  // namespace game
