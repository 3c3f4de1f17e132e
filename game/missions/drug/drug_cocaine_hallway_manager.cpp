/*
 * Runs a room with two states, told apart by the JanitorLeft flag. While the janitor is here, a
 * routine blows leaves in at random and the service room stays shut. Using the net sets
 * MosquitoNetUsed and opens his thanking talk, and ExitJanitorThanking then saves his leaving
 * before JanitorGone clears the room behind the time-passed panel. RestoreSceneState reads the
 * same flags on a later visit, so a change to what JanitorGone removes usually needs a matching
 * change there.
 */
#include "game/missions/drug/drug_cocaine_hallway_manager.h"

#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/hud/hud.h"
#include "game/localization/string_tools.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"
#include "game/scene/room_random.h"

namespace game {
namespace {
constexpr const char* kLeavesHeap = "Leaves";
constexpr const char* kSign = "Sign";
}  // namespace

void DrugCocaineHallwayManager::Start() {
  DrugBaseManager::Start();
  janitor = FindSkeleton(janitorObject);
  leaves.clear();
  for (const std::string& path : leafObjects) {
    // Paths that find no skeleton are skipped, so the list can be shorter than leafObjects. The
    // leaf that is never drawn is the last one found: without Leaf10 it would be Leaf9.
    if (eng::SkeletonAnimation* leaf = FindSkeleton(path)) leaves.push_back(leaf);
  }
  EnterLocationRoom(PrefsKeysDrug::LastScenePlayedOffice);
}

void DrugCocaineHallwayManager::Update() { SyncTalk(janitor); }

void DrugCocaineHallwayManager::RestoreSceneState() {
  // The net over the window is part of the scene from the start and is hidden until it has been
  // used.
  if (!Flag(PrefsKeysDrug::MosquitoNetUsed)) HideSprite(Drug::MosquitoNet);
  if (Flag(PrefsKeysDrug::LeavesCleaned)) HideSprite(kLeavesHeap);
  if (Flag(PrefsKeysDrug::JanitorLeft)) {
    ShowSpot(Drug::Janitor, false);
    SetObjectActive(janitorObject, false);
    HideSprite(kSign);
  } else {
    // The id is kept so that JanitorGone can stop the routine. Once the janitor has left, it isn't
    // started at all.
    spawnLeaves = StartRoutine(SpawnLeaves());
  }
}

// ---- the leaves

eng::Routine DrugCocaineHallwayManager::SpawnLeaves() {
  // The loop ends when GetLeaf has nothing more to give. The wait comes before each leaf, the
  // first included, so eight leaves at 2 to 5 seconds each take roughly 16 to 40 seconds.
  while (true) {
    co_await eng::WaitSeconds{static_cast<float>(RoomRandom::Range(kLeafWaitMin, kLeafWaitMax))};
    eng::SkeletonAnimation* leaf = GetLeaf();
    if (!leaf) co_return;
    leaf->SetAnimation(0, "wind", false);
  }
}

eng::SkeletonAnimation* DrugCocaineHallwayManager::GetLeaf() {
  // Drawn among the leaves not used yet rather than by drawing again until one is free: a room
  // with fewer leaves than the eight a visit blows would otherwise draw for ever.
  const int drawable = static_cast<int>(leaves.size()) - 1;
  // Leaving out the last leaf, ten leaves give nine to draw from, and the limit of eight stops the
  // drawing first. With five leaves, four blow and then the free list is empty. With one leaf or
  // none, nothing is drawn.
  if (static_cast<int>(namesUsed.size()) >= kMostLeaves || drawable <= 0) return nullptr;
  std::vector<eng::SkeletonAnimation*> free;
  for (int i = 0; i < drawable; ++i) {
    // Leaves are told apart by object name, so two objects with the same name would count as one
    // used leaf.
    const std::string& name = leaves[i]->gameObject().name;
    if (std::find(namesUsed.begin(), namesUsed.end(), name) == namesUsed.end()) free.push_back(leaves[i]);
  }
  if (free.empty()) return nullptr;
  // The upper bound is the last index, so the list must not be empty here; the check above sees to
  // that.
  eng::SkeletonAnimation* leaf = free[RoomRandom::Range(0, static_cast<int>(free.size()) - 1)];
  namesUsed.push_back(leaf->gameObject().name);
  return leaf;
}

// ---- the janitor

void DrugCocaineHallwayManager::ClickJanitor() {
  // Netted window, janitor still here: a thanking talk cut short (a quit, a tap away) is
  // offered again, or the service room would stay shut for good.
  if (Flag(PrefsKeysDrug::MosquitoNetUsed) && !Flag(PrefsKeysDrug::JanitorLeft)) {
    RoomLinks::ShowDialog("janitor.window.locked");
    return;
  }
  TriggerCharacterConversation(Drug::Janitor, "hit.janitor", "janitor.options");
}

void DrugCocaineHallwayManager::ShowJanitorOptions() { RoomLinks::ShowOptions("janitor.options"); }

void DrugCocaineHallwayManager::ExitJanitorConversation() { Play(janitor, 1, "talk-stop", false); }

void DrugCocaineHallwayManager::ExitJanitorThanking() {
  // A second run of this trigger would show the panel and the remark again for a janitor who has
  // already gone.
  if (Flag(PrefsKeysDrug::JanitorLeft)) return;
  ExitJanitorConversation();
  // Recorded before the panel: a quit while it is black finds the janitor gone.
  SetFlag(PrefsKeysDrug::JanitorLeft);
  SetFlag(PrefsKeysDrug::LeavesCleaned);
  HUD* hud = HUD::Instance();
  if (!hud) {
    // With no HUD there is no panel to call back, so the same two steps run at once in the same
    // order: clear the room, then comment.
    JanitorGone();
    GameShout("comment.janitor.leaving");
    return;
  }
  // The first callback runs while the screen is black, so the janitor and the leaves vanish
  // unseen. The second gives the remark once the panel is done.
  hud->ShowTimePassed(
      StringTools::GetString("minutes_later", kJanitorMinutes), [this] { JanitorGone(); },
      [] { GameShout("comment.janitor.leaving"); }, kTimePassedText, &gameObject());
}

void DrugCocaineHallwayManager::JanitorGone() {
  // Stopped before the leaves are switched off, or the routine could wake later and play the wind
  // on an inactive leaf.
  StopRoutine(spawnLeaves);
  spawnLeaves = 0;
  HideSprite(kLeavesHeap);
  for (eng::SkeletonAnimation* leaf : leaves) leaf->gameObject().SetActive(false);
  ShowSpot(Drug::Janitor, false);
  SetObjectActive(janitorObject, false);
  // Update hands this pointer to SyncTalk, so it is cleared once his object is off.
  janitor = nullptr;
  HideSprite(kSign);
}

// ---- the hallway

void DrugCocaineHallwayManager::ClickFloor() {
  GameShout(Flag(PrefsKeysDrug::LeavesCleaned) ? "hit.floor.cleaned" : "hit.floor.general");
}

void DrugCocaineHallwayManager::ClickWindow() {
  GameShout(Flag(PrefsKeysDrug::MosquitoNetUsed) ? "hit.hallway.window.mosquito.net" : "hit.hallway.window");
}

void DrugCocaineHallwayManager::ClickServiceRoomDoor() {
  if (Flag(PrefsKeysDrug::JanitorLeft)) {
    LoadScene(DrugScenes::DrugCocaineCleaning, SoundFx::WoodDoorOpen);
  } else {
    GameShout("janitor.right.there");
  }
}

void DrugCocaineHallwayManager::ClickOfficeDoor() { LoadScene(DrugScenes::DrugCocaineOffice, SoundFx::WoodDoorOpen); }

void DrugCocaineHallwayManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // The net may be used on the window or on the janitor himself, with the same result.
  if (Is(c, Drug::MosquitoNet, Drug::Window) || Is(c, Drug::MosquitoNet, Drug::Janitor)) {
    RemoveItem(Drug::MosquitoNet);
    // Set before the talk opens. From here until JanitorLeft is set, ClickJanitor offers the
    // thanking talk in place of the usual one.
    SetFlagAndProgress(PrefsKeysDrug::MosquitoNetUsed);
    FadeInElement(Drug::MosquitoNet);
    RoomLinks::ShowDialog("janitor.window.locked");
  } else {
    CombinationFailed();
  }
}

void DrugCocaineHallwayManager::Describe(eng::TypeBuilder<DrugCocaineHallwayManager>& t) {
  t.Field("janitorObject", &DrugCocaineHallwayManager::janitorObject)
      .Field("leafObjects", &DrugCocaineHallwayManager::leafObjects)
      .Method("ClickJanitor", &DrugCocaineHallwayManager::ClickJanitor)
      .Method("ClickFloor", &DrugCocaineHallwayManager::ClickFloor)
      .Method("ClickWindow", &DrugCocaineHallwayManager::ClickWindow)
      .Method("ClickServiceRoomDoor", &DrugCocaineHallwayManager::ClickServiceRoomDoor)
      .Method("ClickOfficeDoor", &DrugCocaineHallwayManager::ClickOfficeDoor)
      .Method("ShowJanitorOptions", &DrugCocaineHallwayManager::ShowJanitorOptions)
      .Method("ExitJanitorConversation", &DrugCocaineHallwayManager::ExitJanitorConversation)
      .Method("ExitJanitorThanking", &DrugCocaineHallwayManager::ExitJanitorThanking);
}

CASEWORK_COMPONENT(DrugCocaineHallwayManager);

}  // namespace game
