#pragma once
// The bedroom: the closing scene. Its whole-room animation plays from the start on every
// visit; the woman's scream is a sound, the man's opens "man.get.out", whose lines make him
// talk and whose last line ends the case.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/dog/dog_base_manager.h"

namespace eng {
class SkeletonAnimation;
struct AnimationEvent;
}  // namespace eng

namespace game {

class DogRoomManager : public DogBaseManager {
 public:
  std::string sceneObject = "Characters/Scene";  // scene data
  eng::SkeletonAnimation* scene = nullptr;

  void Start() override;
  void HandleEvent(const eng::AnimationEvent& e);

  // ---- dialogue triggers
  void TalkMan();
  void EndManConversation();

  static void Describe(eng::TypeBuilder<DogRoomManager>& t);
};

}  // namespace game
