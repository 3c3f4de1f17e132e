#pragma once
// What makes a scene object tappable, and the plain markers beside it.
//
// Interactable sits on every tappable object of a room (a sprite with a 2D collider). A tap runs
// its `callback` binding ("RoomManager.ClickDoor", a registered method of the room), or, while an
// inventory item is in hand, hands the item and the object to the room's CombineItems. Holding
// a finger on it for kLongPress seconds shows its localized name (or the use prompt) in the
// corner text until the finger lifts. A press that comes with a second finger is refused.
//
//   {"name": "Drawer2", "components": [{"type": "SpriteRenderer", "sprite": "..."},
//     {"type": "BoxCollider2D"},
//     {"type": "Interactable", "callback": "HarborKitchenManager.ClickDrawer2", "key": "drawer"}]}
//
// Hotspot marks the objects of the hotspot reveal; BackButton marks the back button.
#include <optional>
#include <string>

#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace game {

class GridItem;
class GridManager;

class Interactable : public eng::Component,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IPointerEnterHandler,
                     public eng::IPointerExitHandler,
                     public eng::IPointerClickHandler {
 public:
  static constexpr float kLongPress = 0.2f;  // seconds a finger rests before the name shows

  // Process-wide: the last press came with more than one finger (its tap is ignored).
  static inline bool multitouch = false;
  // Process-wide: a tap reached an interactable (the game controller clears it).
  static inline bool click = false;

  std::string callback;   // "Object.Method", run on a tap with no item in hand
  bool grabable = true;   // cleared by Tools::DisableGrabable
  std::string key;        // localization key of the object's name; empty: the object's name
  GridManager* gridManager = nullptr;  // the HUD's grid, asked for again at every use
  double time = 0;        // game time of the last press

  void Start() override;
  void OnDestroy() override;
  void OnPointerDown(const eng::PointerEventData& e) override;
  void OnPointerUp(const eng::PointerEventData& e) override;
  void OnPointerClick(const eng::PointerEventData& e) override;
  // The mouse over something that answers a tap shows the "over" cursor (an exit arrow keeps
  // its direction's).
  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData& e) override;

  // The object's name in the corner text, or with an item in hand the use prompt.
  void ShowCornerText();
  void CleanCornerText();
  // The localized name: key when set, else pName.
  std::string GetStringName(const std::string& pName) const;
  // The item in hand used on this object: the room's CombineItems.
  void DoCombination();

  const std::string& objectName() const;

  static void Describe(eng::TypeBuilder<Interactable>& t) {
    t.Field("callback", &Interactable::callback)
        .Field("grabable", &Interactable::grabable)
        .Field("key", &Interactable::key)
        .Method("ShowCornerText", &Interactable::ShowCornerText)
        .Method("CleanCornerText", &Interactable::CleanCornerText);
  }

 private:
  eng::Routine ShowCornerTextLater();
  void CancelCornerText();
  GridManager* RefreshGrid();

  eng::RoutineId cornerText_ = 0;
};

// A hotspot object; `important` ones matter for the hint pager.
class Hotspot : public eng::Component {
 public:
  bool important = false;
  static void Describe(eng::TypeBuilder<Hotspot>& t) { t.Field("important", &Hotspot::important); }
};

// Marks the back button; `button` names its Button object.
class BackButton : public eng::Component {
 public:
  std::string button;
  static void Describe(eng::TypeBuilder<BackButton>& t) { t.Field("button", &BackButton::button); }
};

}  // namespace game
