#pragma once
// The test room: a Dog-mission room that is not shipped, with two items ("Rubber" and
// "RollingPin", which the inventory merges into "Plunger") and two drawers. The plunger on the
// second drawer sticks to it. Its door leads to the test hall, whose door leads back.
// Scenes: tests/fixtures/room/data/Scenes/TestRoom.json and TestHall.json.
#include "game/missions/dog/dog_base_manager.h"

namespace roomtest {

class TestRoomManager : public game::DogBaseManager {
 public:
  void Awake() override;
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(game::GridItem* item1, game::Interactable* item2) override;

  void PickUpRubber();
  void PickUpRollingPin();
  void ClickDrawer1();
  void ClickDrawer2();
  void ClickDoor();

  static void Describe(eng::TypeBuilder<TestRoomManager>& t);
};

class TestHallManager : public game::DogBaseManager {
 public:
  void Awake() override;
  void Start() override;
  void ClickDoor();

  static void Describe(eng::TypeBuilder<TestHallManager>& t) { t.Method("ClickDoor", &TestHallManager::ClickDoor); }
};

}  // namespace roomtest
