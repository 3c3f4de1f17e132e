// The test room's scene scripts (see test_room.h).
#include "tests/game/missions/test_room.h"

#include <string>

#include "game/state/tools_state.h"

namespace roomtest {

// Runs two small rooms joined by their doors, in which an item made of two others is used on a
// drawer and stays stuck there. Clicks arrive through the names registered in Describe, item uses
// through DoCombination. The PlumberUsed flag ties them together: the combination sets it, and the
// restore and the second drawer's answer read it.
CASEWORK_COMPONENT(TestRoomManager);
CASEWORK_COMPONENT(TestHallManager);

namespace {
// The rooms stand in for the machine scene, which names the mission before its first room.
void PlayTheDogMission() { game::Tools::SetPrefGlobalString("CurrentMission", "Dog"); }
}  // namespace

void TestRoomManager::Describe(eng::TypeBuilder<TestRoomManager>& t) {
  t.Method("PickUpRubber", &TestRoomManager::PickUpRubber)
      .Method("PickUpRollingPin", &TestRoomManager::PickUpRollingPin)
      .Method("ClickDrawer1", &TestRoomManager::ClickDrawer1)
      .Method("ClickDrawer2", &TestRoomManager::ClickDrawer2)
      .Method("ClickDoor", &TestRoomManager::ClickDoor);
}

void TestRoomManager::Awake() {
  // Named before the base class wakes, so that it already finds Dog as the current mission.
  PlayTheDogMission();
  DogBaseManager::Awake();
}

void TestRoomManager::Start() {
  DogBaseManager::Start();
  EnterRoom();
}

void TestRoomManager::RestoreSceneState() {
  // Both items went into the plunger, so either is gone once it exists.
  InitPickableObject("Rubber", "RolllingPinUsed");
  // The key is spelled with three l's, as the merge in the inventory sets it; both sides must keep
  // the same spelling.
  InitPickableObject("RollingPin", "RolllingPinUsed");
  ShowElementIf("PlumberUsed", "PlungerDrawer");
}

void TestRoomManager::PickUpRubber() { PickUpItem("Rubber", true); }
void TestRoomManager::PickUpRollingPin() { PickUpItem("RollingPin", true); }
void TestRoomManager::ClickDrawer1() { GameShout("drawers.have.straps"); }
void TestRoomManager::ClickDrawer2() {
  GameShout(Flag("PlumberUsed") ? "drawers.have.straps" : "hit.drawer.no.straps");
}
void TestRoomManager::ClickDoor() { LoadScene("TestHall", game::SoundFx::WoodDoorClose); }

void TestRoomManager::DoCombination(game::GridItem* item1, game::Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, "Plunger", "Drawer2")) {
    // The flag shows the stuck plunger on later visits, while the fade below shows it in this one.
    SetFlagAndProgress("PlumberUsed");
    FadeInElement("PlungerDrawer");
    PlaySound(game::SoundFx::Plunger);
    RemoveItem("Plunger");
  } else if (Is(c, "Rubber", "Drawer2")) {
    GameShout("use.rubber.on.drawer");
  } else if (Is(c, "Plunger", "Drawer1")) {
    GameShout("drawers.have.straps");
  } else {
    // Any other pair ends here, including the rolling pin on either drawer.
    CombinationFailed();
  }
}

void TestHallManager::Awake() {
  PlayTheDogMission();
  DogBaseManager::Awake();
}

void TestHallManager::Start() {
  DogBaseManager::Start();
  EnterRoom();
}

void TestHallManager::ClickDoor() { LoadScene("TestRoom", game::SoundFx::WoodDoorOpen); }

}  // namespace roomtest
