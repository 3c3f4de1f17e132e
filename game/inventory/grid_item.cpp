/*
 * Runs one inventory slot: what it shows, and how taps, hovering and drags turn into viewing,
 * taking in hand or combining. The slot keeps its own item name and its empty and clickDisabled
 * flags, while the item in hand and the slot under the pointer are kept by the grid, shared by all
 * its slots. A tap in USE mode goes through Use and a drag through EndDrag; both hand a pair to
 * GridManager::DoCombination and end by clearing the grid's selection. Texts, sounds and closing
 * the briefcase go through the inventory host.
 */
#include "game/inventory/grid_item.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/localization/dialogue_records.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/item_pictures.h"
#include "game/inventory/items_modal.h"
#include "game/localization/localization_manager.h"
#include "game/localization/string_tools.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(GridItem);

namespace {

constexpr const char* kItemModalPrefab = "Prefabs/Common/ItemModal";

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char can hold for bytes outside ASCII,
  // hence the unsigned char parameter.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// The first line of a shout of the mission's dialogue script, or nullopt.
std::optional<std::string> FirstShoutLine(const std::string& key) {
  if (!LocalizationManager::HasInstance()) return std::nullopt;
  std::shared_ptr<const Shout> shout = LocalizationManager::GetInstance().GetShout(key);
  // A shout can lack lines, hold a null first line or a line without a value; each case counts as
  // no text, so callers test only the optional.
  if (!shout || shout->lines.empty() || !shout->lines.front() || !shout->lines.front()->value) return std::nullopt;
  return shout->lines.front()->value;
}

// Gives nullptr for a missing parent, child or component alike, so callers need a single check and
// a slot resource may lack a part.
template <class T> T* PartOf(const eng::GameObject* parent, std::string_view name) {
  const eng::GameObject* part = parent ? parent->Child(name) : nullptr;
  return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- parts

eng::GameObject* GridItem::container() const { return gameObject().Child("Container"); }
eng::Image* GridItem::imageItem() const { return PartOf<eng::Image>(container(), "Item"); }
eng::Image* GridItem::imageEmpty() const { return PartOf<eng::Image>(container(), "Empty"); }
eng::Text* GridItem::imageText() const { return PartOf<eng::Text>(container(), "Text"); }

GridManager* GridItem::Grid() {
  // Prepare and CreateItem set the pointer beforehand; the search up the parents serves a slot
  // used before either has run.
  if (!gridManager) gridManager = gameObject().GetComponentInParent<GridManager>();
  return gridManager;
}

// ---- lifecycle

void GridItem::Awake() {
  if (notAnItem) {
    // A fixed slot counts as filled, since taps, hovering and the highlight text all turn away
    // empty slots.
    empty = false;
    clickDisabled = false;
    if (eng::Image* item = imageItem()) {
      item->sprite = picture;
      item->color.a = 1;
    }
    if (eng::Image* blank = imageEmpty()) blank->gameObject().SetActive(false);
    if (eng::Text* text = imageText()) text->text.clear();
  } else if (empty) {
    // A slot filled before its Awake has empty == false and is left as it is.
    ShowEmpty();
  }
  SetHighlighted(false);
}

void GridItem::Start() { Grid(); }

void GridItem::OnDestroy() {
  // The grid holds bare pointers to the slot in hand and the hovered one; they must be dropped
  // before the slot goes.
  if (gridManager) gridManager->Forget(this);
  // The dragged copy hangs above the slot in the tree, so it would not go away with the slot.
  if (auto copy = draggingItem.lock()) world().Destroy(copy.get());
}

// ---- what the grid does

void GridItem::Fill(std::string_view name) {
  // Undoes ShowEmpty, which disables clicks; without this the new item could not be tapped.
  clickDisabled = false;
  if (eng::Image* blank = imageEmpty()) blank->gameObject().SetActive(false);
  itemName = std::string(name);
  empty = false;
  if (eng::Image* item = imageItem()) {
    item->color.a = 1;
    item->sprite = ItemPictures::ItemSprite(name);
  }
  if (eng::Text* text = imageText()) text->text = StringTools::GetString(name);
}

void GridItem::Relocalize() {
  if (empty) return;
  if (eng::Text* text = imageText()) text->text = StringTools::GetString(itemName);
}

void GridItem::ShowEmpty() {
  itemName.clear();
  empty = true;
  clickDisabled = true;
  if (eng::Image* blank = imageEmpty()) blank->gameObject().SetActive(true);
  if (eng::Image* item = imageItem()) {
    item->color.a = 0;
    // The picture is cleared as well as made transparent, so an old item cannot reappear if only
    // the alpha changes.
    item->sprite.clear();
  }
  if (eng::Text* text = imageText()) text->text.clear();
}

void GridItem::SetHighlighted(bool on) {
  eng::GameObject* frame = container();
  if (!frame) return;
  const float s = on ? kHighlightScale : 1.f;
  frame->transform.scale = {s, s};
  if (auto* image = frame->GetComponent<eng::Image>()) {
    // Without a highlight picture the resting one is used, and with neither the image is left
    // alone and only the scale changes.
    const std::string& wanted = on && !frameHighlightSprite.empty() ? frameHighlightSprite : frameSprite;
    if (!wanted.empty()) image->sprite = wanted;
  }
}

// ---- taps

void GridItem::OnPointerClick(const eng::PointerEventData& e) {
  InventoryHost& hud = GetInventoryHost();
  if (destroyed || hud.IsMovingInventory() || e.button != eng::PointerButton::Left) return;
  // Tested before clickDisabled, because ShowEmpty sets that flag too: in the other order a tap on
  // an empty slot would be swallowed and not close the briefcase.
  if (empty) {
    hud.HideInventory(true);  // a tap on an empty slot closes the briefcase
    return;
  }
  if (clickDisabled) return;  // this slot is being dragged
  if (hud.IsDialogShowing()) hud.ClickEmpty();
  if (hud.IsTutorial() && hud.IsTutorialDragActivated()) return;
  if (hud.GetSelectedAction() == Action::USE) {
    // In any other action the case's own view is tried first, and the general panel opens only
    // when none applied.
    Use();
  } else if (!ShowMissionView()) {
    ShowItemModal();
    hud.UpdateMouseText("");
  }
}

void GridItem::Use() {
  InventoryHost& hud = GetInventoryHost();
  GridManager* grid = Grid();
  if (!grid) return;
  // Handled before anything is taken or combined, so the pager does not become the item in hand.
  if (IsPagerSlot()) {
    hud.HideInventory(true);
    hud.RequestHint();
    return;
  }
  GridItem* inHand = grid->selectedItem;
  // With nothing in hand, or on a tap on the same item again, the item is taken. Names are
  // compared, not slots. Otherwise the tap is an attempt to combine the two.
  if (!inHand || inHand->itemName == itemName) {
    if (hud.IsTutorial()) hud.UpdateTutorial();
    hud.ClearQueuedItems();
    hud.ShowSelectedItem(itemName);
    hud.HideInventory(true);  // this also puts down what was in hand: take the item afterwards
    grid->Select(this);
    hud.PlaySound(SoundFx::MouseOver);
    hud.UpdateMouseText(StringTools::GetString("use_in", StringTools::GetString(itemName)));
    return;
  }
  // The item in hand comes first in the pair. A handler may remove both slots, so after a success
  // only the grid and the host are used, not this slot.
  const bool handled = grid->DoCombination(inHand, this);
  if (!handled) {
    hud.Shout("does.not.work");
    hud.UpdateMouseText("");
    SetHighlighted(false);
  }
  // Every attempt ends with nothing in hand.
  grid->ClearSelection();
  hud.HideSelectedItem();
}

// ---- hover

void GridItem::OnPointerEnter(const eng::PointerEventData&) {
  GridManager* grid = Grid();
  if (empty || destroyed || !grid) return;
  InventoryHost& hud = GetInventoryHost();
  SetHighlighted(true);
  const GridItem* inHand = grid->selectedItem;
  std::string text;
  if (!inHand) {
    text = StringTools::GetString(hud.GetSelectedAction() == Action::USE ? "use" : "view",
                                  StringTools::GetNaturalString(itemName));
  } else if (inHand != this) {
    text = StringTools::GetString("use_in_other", StringTools::GetString(inHand->itemName),
                                  StringTools::GetString(itemName));
    // Only set while another item is in hand; EndDrag reads it as the drop target.
    grid->overItem = this;
  } else {
    text = StringTools::GetString("use", StringTools::GetString(itemName));
  }
  hud.UpdateMouseText(text);
}

void GridItem::OnPointerExit(const eng::PointerEventData&) {
  GridManager* grid = Grid();
  if (empty || destroyed || !grid) return;
  InventoryHost& hud = GetInventoryHost();
  SetHighlighted(false);
  // The next slot's enter may already have stored itself here; only this slot's own mark is taken
  // back.
  if (grid->overItem == this) grid->overItem = nullptr;
  if (!grid->selectedItem) {
    hud.UpdateMouseText("");
  } else if (hud.GetSelectedAction() == Action::USE) {
    // The item is still in hand, so its prompt replaces the text about the pair.
    hud.UpdateMouseText(StringTools::GetString("use_in", StringTools::GetString(grid->selectedItem->itemName)));
  }
}

// ---- drag: item on item

void GridItem::OnBeginDrag(const eng::PointerEventData& e) {
  InventoryHost& hud = GetInventoryHost();
  // Cleared before the checks, so that OnDrag and OnEndDrag ignore a drag refused here.
  dragging_ = false;
  GridManager* grid = Grid();
  if (!grid || destroyed || empty || notAnItem || e.button != eng::PointerButton::Left || hud.IsMovingInventory() ||
      hud.GetSelectedAction() != Action::USE) {
    return;
  }
  if (hud.IsDialogShowing()) hud.ClickEmpty();
  dragging_ = true;
  clickDisabled = true;
  if (eng::Image* item = imageItem()) {
    // Two levels above the slot (the grid's parent), so the copy draws over every slot.
    eng::GameObject* above = gameObject().parent() ? gameObject().parent() : &gameObject();
    if (above->parent()) above = above->parent();
    eng::GameObject* copy = world().Clone(item->gameObject(), above);
    copy->name = kCloneName;
    copy->AddComponent<eng::CanvasGroup>().blocksRaycasts = false;  // rays reach the slot under it
    copy->SetWorldPosition(e.canvasPosition);
    draggingItem = copy->Handle();
  }
  // Written directly instead of through Select, so a drag neither highlights the frame nor sets
  // the slot's selected flag.
  grid->selectedItem = this;
  grid->draggingItem = true;
}

void GridItem::OnDrag(const eng::PointerEventData& e) {
  if (!dragging_) return;
  // The copy is held by a handle, not a pointer, since it may be destroyed while the drag is still
  // going on.
  if (auto copy = draggingItem.lock(); copy && !copy->IsDestroyed()) copy->SetWorldPosition(e.canvasPosition);
}

void GridItem::OnEndDrag(const eng::PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  EndDrag();
}

void GridItem::EndDrag() {
  InventoryHost& hud = GetInventoryHost();
  GridManager* grid = Grid();
  // The copy goes first, before the early return for a missing grid, so it cannot stay on screen.
  if (auto copy = draggingItem.lock()) world().Destroy(copy.get());
  draggingItem.reset();
  if (!grid) return;
  grid->draggingItem = false;
  GridItem* inHand = grid->selectedItem;
  GridItem* over = grid->overItem;
  // A release over no slot, over the slot itself or over one being removed is a cancelled drag,
  // with no shout.
  if (inHand && over && over != inHand && !over->destroyed) {
    hud.UpdateMouseText("");
    if (!grid->DoCombination(inHand, over)) {
      hud.Shout("does.not.work");
      SetHighlighted(false);
    }
  } else {
    SetHighlighted(false);
    hud.UpdateMouseText("");
  }
  // The drag took the item in hand; released anywhere, nothing stays in hand.
  grid->ClearSelection();
  // Back to the usual rule: clicks are off exactly when the slot is empty.
  clickDisabled = empty;
}

// ---- panels

void GridItem::ShowItemModal() {
  if (itemName.empty()) return;
  // For an item "BucketWater" the key is "view.item.bucketwater".
  if (std::optional<std::string> line = FirstShoutLine("view.item." + Lower(itemName))) ShowItemModal(*line);
}

void GridItem::ShowItemModal(const std::string& content) {
  eng::GameObject* object = world().InstantiatePrefab(kItemModalPrefab);
  if (!object) {
    eng::log::Warning("No item panel ", kItemModalPrefab, " for ", itemName);
    return;
  }
  ItemsModal* modal = object->GetComponent<ItemsModal>();
  if (!modal) {
    eng::log::Error(kItemModalPrefab, " has no ItemsModal");
    // Without its component nothing could fill the panel, so the new object is removed again
    // instead of staying on screen.
    world().Destroy(object);
    return;
  }
  const std::string trimmed = Trim(content);
  // The description is put in quotation marks, except in Japanese.
  const std::string body = StringTools::IsJapaneseLanguage() ? trimmed : "\"" + trimmed + "\"";
  const std::string caption = StringTools::GetString("Close");
  modal->Show(itemName, StringTools::GetString(itemName), body, caption, caption, nullptr, nullptr);
}

void GridItem::ShowPager() {
  if (itemName.empty()) return;
  const std::string key = "view.item.hint." + Lower(itemName);
  // Both marks are saved before the text is looked up, so they are set even when the item has no
  // hint line.
  Tools::SetPrefGlobalBool(PrefsKeys::PagerUsed, true);
  Tools::SetPrefBool(key, true);
  if (std::optional<std::string> line = FirstShoutLine(key)) GetInventoryHost().ShowItemHint(*line);
}

}  // namespace game
