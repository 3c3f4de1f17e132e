#pragma once
// The party after the wedding: four guests, among them Aunt Belvina, who tells how the family
// uses its wedding dates for every lock, and the invitation left on the gift table.
#include <array>
#include <string>

#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"

namespace game {

class OldLadyPostWeddingManager : public OldLadyBaseManager {
 public:
  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void ClickGuest1() { TalkTo(0); }
  void ClickGuest2() { TalkTo(1); }
  void ClickGuest3() { TalkTo(2); }
  void ClickGuest4() { TalkTo(3); }
  void ExitGuestConversation();
  void ExitGuestConversationBelvina();
  void PickUpInvitation();
  void Exit();

  static void Describe(eng::TypeBuilder<OldLadyPostWeddingManager>& t);

  std::array<std::string, 4> guestObjects{"Characters/Guest1", "Characters/Guest2", "Characters/Guest3",
                                          "Characters/Guest4"};
  std::array<eng::SkeletonAnimation*, 4> guests{};  // guest1 .. guest4
  eng::SkeletonAnimation* currentTalker = nullptr;

 private:
  void TalkTo(int guest);
};

}  // namespace game
