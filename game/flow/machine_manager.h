#pragma once
// The machine scene: the Scientist switches the machine on while the client shows in the
// capsule; after a few seconds the case's first room loads from an empty case state.
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class MachineManager : public eng::Component {
 public:
  static constexpr float kMachineSeconds = 7;
  static constexpr float kFade = 0.4f;

  eng::SkeletonAnimation* scientist = nullptr;
  eng::SkeletonAnimation* machine = nullptr;
  eng::SkeletonAnimation* characters = nullptr;
  std::string mission;

  void RestoreSceneState();
  void EndAnimation();
  void Exit();

  // The client's animation in the capsule and the case's first room ("" for an unknown name).
  static std::string CharacterAnimationOf(std::string_view mission);
  static std::string FirstRoomOf(std::string_view mission);

  void Awake() override;
  void Start() override;
  static void Describe(eng::TypeBuilder<MachineManager>& t);

 private:
  eng::Routine EndAfterMachine();
};

}  // namespace game
