#pragma once
// The registry of cases. Each case (game/missions/<case>/) registers one CaseRecord; the
// framework reaches a case only through it, looked up by mission name, so no framework folder
// names a case. The hooks' types come from higher folders and are only declared here.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

class GridManager;
class GridItem;

// What the interview scene shows of the case's client.
struct CaseInterview {
  std::string group;                  // the scene object holding the client's figures
  std::vector<std::string> speakers;  // figure names below `group`, also their dialogue speaker names
  bool scientistStopsOnOpeningEnd = false;  // the Scientist's talk loop is cut when the opening ends
  std::function<void(eng::GameObject& group)> onShown;  // sounds tied to the figures' events, ...
};

// The case's parts of the HUD.
struct CaseHud {
  std::string tutorialScene;                   // the room where the tutorial overlay runs; "" for none
  std::vector<std::pair<int, std::string>> tutorialItemsInHand;  // tutorial step -> the item its circle drags
  std::vector<std::string> panelsOverDialogue;  // panels that take taps a showing dialogue would eat
  std::vector<std::string> scenesWithoutIcons;  // rooms (besides the hubs) that bring their own icons
  std::vector<std::string> blurScenes;          // rooms whose screen blur goes when they are left
  bool guiltBar = false;                        // the guilt bar and its emotions icon
  std::function<void()> emotionTapped;          // a tap on the emotions icon (after its shout)
};

struct CaseRecord {
  std::string name;                 // the mission name: the key of its state and its dialogue file
  int slot = 0;                     // carousel position, 0 first
  int itemOnItemRank = 0;           // item-on-item handlers are tried by rank, whatever case is current
  std::string firstScene;           // the entrance hub the machine sends the player to
  std::vector<std::string> scenes;  // every room, hub first
  float totalPrefs = 1;             // progress weights that count as 100 %
  float totalPrefsExtras = 1;
  std::vector<std::string> help;    // hint steps, in the order a player meets them
  std::vector<std::string> combinations;  // item-on-object pairs the case knows ("Item_Object")
  // Item on item: true when the handler took the combination string.
  std::function<bool(GridManager& grid, const std::string& combination)> itemsCombinations;
  // The VIEW action on an item: true when the case shows something instead of the description.
  std::function<bool(GridItem& item)> itemView;
  // Puzzle panels that take an item used on a scene object before the room does; all run, in order.
  std::vector<std::function<bool(std::string_view combination)>> panelChecks;
  // The finish-mission button: back to the entrance. Unset: the first scene loads.
  std::function<void()> leaveForEntrance;
  std::string policeFinishScene;    // where a case that ends by police processing sends a lost player
  bool policeArrowsOff = true;      // while the police process the case, rooms show no exit arrows
  bool hintsRepeatUnseenLine = true;  // a hint line asked for but never seen is shown again
  std::string machineAnimation;     // the client's animation in the machine scene
  CaseInterview interview;
  CaseHud hud;
};

namespace Cases {

// Adds a case; a second record of the same name is a programmer's mistake.
void Register(CaseRecord record);
// Removes a case (tests add stand-ins and take them out again). False when there is none.
bool Unregister(std::string_view name);
// The record of the mission, or nullptr (the interview, a name from a damaged store).
const CaseRecord* Find(std::string_view name);
// Every case in carousel order.
std::vector<const CaseRecord*> All();
// The first case of the carousel: where a new game begins. "" with no case registered.
std::string FirstName();
// A combination string of the item-on-object tables: a + "_" + b.
std::string Pair(std::string_view a, std::string_view b);

}  // namespace Cases

// The progress step of picking an item up: "picked_item_" + item.
std::string PickedItem(std::string_view item);

namespace Cases {

}  // namespace Cases
}  // namespace game

// Registers the record a function returns. Put it in the case's own .cpp, at namespace scope.
#define CASEWORK_CASE(MakeRecord) \
  [[maybe_unused]] static const bool CASEWORK_CASE_CONCAT(kCaseRegistered_, __COUNTER__) = \
      (::game::Cases::Register(MakeRecord()), true)
#define CASEWORK_CASE_CONCAT_INNER(a, b) a##b
#define CASEWORK_CASE_CONCAT(a, b) CASEWORK_CASE_CONCAT_INNER(a, b)
