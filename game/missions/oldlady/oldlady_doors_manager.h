#pragma once
// The street of the old lady's memories: four doors (school, wedding, house, accident), a door
// bell and a knock, and an ambulance siren that loops while the player stands here. The first
// tap on a door comments on it; later ones go in, to the room of that place the player was last
// in.
#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"

namespace game {

class OldLadyDoorsManager : public OldLadyBaseManager {
 public:
  void Start() override;
  void OnDestroy() override;

  void School();
  void Weeding();  // the wedding door; the name is the one the scene binds
  void Home();
  void Accident();

  static void Describe(eng::TypeBuilder<OldLadyDoorsManager>& t);

  std::string bellObject = "Characters/Bell";
  std::string knockObject = "Characters/Knock";
  eng::SkeletonAnimation* bell = nullptr;
  eng::SkeletonAnimation* knock = nullptr;

 private:
  // First tap: the flag and the comment (true). Later taps: false, the caller goes in.
  bool FirstVisit(std::string_view enteredFlag, std::string_view comment);
  void GoTo(std::string_view scene, SoundFx sound);
  void ListenTo(eng::SkeletonAnimation* skeleton);
};

}  // namespace game
