#pragma once
// The boy's bedroom: the basket and the rope to pick up, the trap to hang at the moon lamp, the
// lamp, the closet with the monster, and the boy.
//
// With the light on the monster stays inside. With the light off a closet tap lets it out once:
// it scares the boy and goes back. With the trap hung, the light going off (or entering with it
// off) makes the monster walk into the trap; the moon lamp's "monster-trapped" event catches it
// and the boy's conversation ends the case.
//
// Split by job: monster_room_manager.cpp (state, taps, items), monster_room_monster.cpp (the
// scare, the trap and the animation events).
#include <string>

#include "engine/core/registry.h"
#include "game/missions/monster/monster_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
struct AnimationEvent;
}  // namespace eng

namespace game {

class MonsterRoomManager : public MonsterBaseManager {
 public:
  // World x of the monster: inside the closet, the scare spot by the bed, under the trap.
  static constexpr float kClosetX = 9.43f;
  static constexpr float kScareX = 4.51f;
  static constexpr float kTrapX = 4.5f;
  static constexpr float kWalkOut = 3, kWalkBack = 2, kWalkToTrap = 6;
  static constexpr float kCloseDelay = 1.2f;  // the lamp sends it back: the closet shuts this much later
  // The tutorial's first step is the door outside; the bedroom's steps start at the rope.
  static constexpr int kFirstRoomTutorialStep = 2;
  static constexpr const char* kForwardTween = "monster_forward";
  static constexpr const char* kBackTween = "monster_back";

  // The scene objects the room drives, by name (scene data).
  std::string monsterObject = "Characters/Monster";
  std::string moonBasketObject = "Characters/MoonLamp";
  std::string roomObject = "Characters/Room";
  std::string bkgNightObject = "BkgNight";
  std::string lampObject = "Lamp";

  eng::SkeletonAnimation* monster = nullptr;
  eng::SkeletonAnimation* moonBasket = nullptr;  // tracks: 0 lamp, 1 idle, 2 basket, 3 rope, 4 the catch
  eng::SkeletonAnimation* room = nullptr;        // the boy; track 0 his hands and frights
  eng::GameObject* bkgNight = nullptr;
  eng::GameObject* lamp = nullptr;

  bool doScare = false;   // the next closet tap (light off) may let the monster out
  bool scaring = false;   // the monster is out, scaring the boy
  bool trapping = false;  // the monster walks into the trap
  // Held while the monster walks or is caught: taps wait. It goes with the room.
  InputLock inputLock_;
  bool trapped = false;   // mirror of "MonsterTrapped"

  void Start() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickCloset();
  void ClickMoon();
  void ClickMonster();
  void ClickBoy();
  void ClickLamp();
  void PickupBasquet();
  void PickupRope();

  // ---- dialogue triggers
  void SuccessConversation();
  void EndBoyConversation() {}

  // ---- the monster (monster_room_monster.cpp)
  void TrapMonster();
  void CatchStep();
  void HandleEvent(const eng::AnimationEvent& e);
  void HandleEventMoon(const eng::AnimationEvent& e);

  static void Describe(eng::TypeBuilder<MonsterRoomManager>& t);

 private:
  void FindParts();
  // "LampOn": the room is lit until the player first switches the lamp off.
  static bool LightOn();
  // The item's sprite and marker gone (held, tied or hung).
  void HideItem(const char* item);
  void SetLight(bool on);
  void SetMoonLampTappable(bool tappable);
  void HangTrap();
  // The closet tap with the light off: out, scare, back in.
  void Scare();
  void ScareDone();
  // The lamp came on while the monster was out: back into the closet.
  void SendMonsterBack();
  void ShowClosetOpen();
  void HideClosetOpen(float delay);
  void ShowCaught();

  bool retreating_ = false;  // the lamp sent the monster back; the scare's own steps stand down
};

}  // namespace game
