#pragma once
// One slot of the inventory grid. A tap views the item (action VIEW) or puts it in hand for use
// on a scene object (action USE); dragging it onto another slot combines the two items.
//
// The slot resource "Prefabs/GridItem" (tag "GridItem"):
//   <slot>            this component and a transparent Image that catches the pointer
//     Container       the frame (an Image), scaled to 1.1 while hovered or in hand
//       Empty         the empty-slot picture (imageEmpty)
//       Item          the item's picture (imageItem), from "Sprites/Items/<mission>Items/<id>"
//       Text          the item's localized name (imageText)
// A fixed slot (notAnItem) shows `picture` and cannot be dragged; the one whose itemName is
// "Pager" asks for a hint when tapped.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class GridManager;

class GridItem : public eng::Component,
                 public eng::IPointerClickHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler {
 public:
  static constexpr const char* kTag = "GridItem";
  static constexpr const char* kCloneName = "CLONE";
  static constexpr const char* kPager = "Pager";
  static constexpr float kHighlightScale = 1.1f;

  bool empty = true;          // holds no item
  bool selected = false;      // tapped for use
  bool destroyed = false;     // being removed: every search skips it
  std::string itemName;       // "" when empty
  int index = -1;             // order in the grid; -1 until the grid numbers it
  bool clickDisabled = true;  // empty, or being dragged
  bool notAnItem = false;     // a fixed button (the pager), not an item
  std::string picture;        // a fixed slot's picture
  std::string frameSprite;           // the frame at rest
  std::string frameHighlightSprite;  // the frame while hovered or in hand
  eng::ObjectHandle draggingItem;    // the picture that follows the pointer during a drag
  GridManager* gridManager = nullptr;

  // The slot's parts, by name (nullptr when the resource lacks one).
  eng::GameObject* container() const;
  eng::Image* imageItem() const;
  eng::Image* imageEmpty() const;
  eng::Text* imageText() const;

  // The item's description panel (the first line of the shout "view.item." + id in lower
  // case); nothing when there is no such shout.
  void ShowItemModal();
  void ShowItemModal(const std::string& content);
  // The item's own hint (the first line of the shout "view.item.hint." + id in lower case).
  void ShowPager();

  // ---- what the grid does to the slot
  void Fill(std::string_view name);  // shows the item
  void Relocalize();                 // its name again, in the language now loaded
  void ShowEmpty();                  // an empty slot
  // The frame scaled to 1.1 (with its highlight picture) or back to 1.
  void SetHighlighted(bool on);
  bool IsPagerSlot() const { return notAnItem && itemName == kPager; }

  // ---- pointer
  void OnPointerClick(const eng::PointerEventData& e) override;
  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData& e) override;
  void OnBeginDrag(const eng::PointerEventData& e) override;
  void OnDrag(const eng::PointerEventData& e) override;
  void OnEndDrag(const eng::PointerEventData& e) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<GridItem>& t) {
    t.Field("empty", &GridItem::empty)
        .Field("itemName", &GridItem::itemName)
        .Field("index", &GridItem::index)
        .Field("clickDisabled", &GridItem::clickDisabled)
        .Field("notAnItem", &GridItem::notAnItem)
        .Field("picture", &GridItem::picture)
        .Field("frameSprite", &GridItem::frameSprite)
        .Field("frameHighlightSprite", &GridItem::frameHighlightSprite)
        .Method("ShowItemModal", &GridItem::ShowItemModal)
        .Method("ShowPager", &GridItem::ShowPager);
  }

  // The grid this slot belongs to, or nullptr.
  GridManager* Grid();

 private:
  // The views of action VIEW that some cases give some items; true when one applied.
  bool ShowMissionView();
  void Use();
  void EndDrag();

  bool dragging_ = false;             // this slot's drag began (and was accepted)
  GridItem* selectedBeforeDrag_ = nullptr;
};

}  // namespace game
