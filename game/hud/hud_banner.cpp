// The HUD's item banner (a freshly picked item with its name, or the item in hand) and the flight
// of a picked item's scene sprite to the briefcase corner.
#include <exception>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/input/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud/hud.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/grid_manager.h"
#include "game/localization/string_tools.h"
#include "game/scene/sprite_helper.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

std::string ItemsAtlas(std::string_view mission) { return "Sprites/Items/" + std::string(mission) + "Items"; }

}  // namespace

eng::TweenHandle HUD::FadeBanner(float to, float seconds, bool withName) {
  if (!pickedItem) return {};
  auto& tweens = engine().tweens();
  eng::GameObject* parts[] = {pickedItem, pickedItem->Child("Item"), withName ? pickedItem->Child("Name") : nullptr};
  eng::TweenHandle bannerFade;
  for (eng::GameObject* part : parts) {
    if (!part) continue;
    tweens.KillTarget(part);  // a hide or show still under way ends here
    // The banner's own fades share the banner's id so that they outlive a room change too.
    auto fade = ui::FadeAlpha(tweens, part, to, seconds).SetId(kPickSequenceId);
    if (part == pickedItem) bannerFade = fade;
  }
  return bannerFade;
}

void HUD::ShowSelectedItem(std::string_view item) {
  seqPickedItems.Kill();
  showingPickedItem = false;
  fadingOutSelectedItem = false;  // a hide under way is cut short by this show
  if (!pickedItem) return;
  // The item in hand says what it is too: a banner with a picture and a blank name reads as a fault.
  if (eng::GameObject* name = pickedItem->Child("Name")) {
    if (auto* text = name->GetComponent<eng::Text>()) text->text = StringTools::GetString(item);
  }
  pickedItem->SetActive(true);
  ui::SetActive(briefcaseOpen, true);
  if (eng::GameObject* picture = pickedItem->Child("Item")) {
    if (auto* image = picture->GetComponent<eng::Image>()) {
      image->sprite = SpriteHelper::GetSpriteInAtlas("Items", item);
      image->SetEnabled(!image->sprite.empty());  // no picture: no blank square either
    }
  }
  FadeBanner(1, kBannerFade, true);
}

void HUD::HideSelectedItem(float speed) {
  ui::SetActive(briefcaseOpen, false);
  fadingOutSelectedItem = true;
  auto done = [this] {
    fadingOutSelectedItem = false;
    ui::SetActive(pickedItem, false);
    ShowNextQueuedItem();
  };
  if (!pickedItem) {
    done();
    return;
  }
  FadeBanner(0, speed, false).OnComplete(done);
}

void HUD::ShowNextQueuedItem() {
  if (queuedItems.empty()) return;
  const std::string next = queuedItems.front();
  queuedItems.pop_front();
  ShowPickedItem(next);
}

void HUD::ShowPickedItem(std::string_view item) { ShowPickedItem(item, ItemsAtlas(currentMission)); }

void HUD::ShowPickedItem(std::string_view item, std::string_view fullUrlAtlas) {
  if (gridManager && gridManager->selectedItem && !showingInventory) {
    // An item is in hand: this banner waits until the in-hand banner goes.
    seqPickedItems.Kill();
    queuedItems.clear();
    if (pickedItem) {
      if (eng::GameObject* name = pickedItem->Child("Name")) {
        if (auto* text = name->GetComponent<eng::Text>()) text->text.clear();
      }
    }
    gridManager->ClearSelection();
    queuedItems.emplace_back(item);
  } else if (showingPickedItem || fadingOutSelectedItem) {
    queuedItems.emplace_back(item);
  } else {
    PlayPickedSequence(item, fullUrlAtlas);
  }
}

void HUD::PlayPickedSequence(std::string_view item, std::string_view fullUrlAtlas) {
  eng::GameObject* picture = pickedItem ? pickedItem->Child("Item") : nullptr;
  eng::GameObject* name = pickedItem ? pickedItem->Child("Name") : nullptr;
  if (!picture || !name) {
    eng::log::Error("ShowPickedItem faild. Item is: ", item, " (the banner has no \"Item\" or \"Name\")");
    return;
  }
  const std::string sprite = SpriteHelper::GetSpriteInAtlasFullURL(fullUrlAtlas, item);
  if (sprite.empty()) {
    // The banner still names the item: the player sees what was picked.
    eng::log::Warning("ShowPickedItem faild. Item is: ", item, " (no picture in ", fullUrlAtlas, ")");
  }
  showingPickedItem = true;
  pickedItem->SetActive(true);
  if (auto* image = picture->GetComponent<eng::Image>()) {
    image->sprite = sprite;
    image->SetEnabled(!sprite.empty());  // no picture: no blank square either
  }
  if (auto* text = name->GetComponent<eng::Text>()) text->text = StringTools::GetString(item);

  auto& tweens = engine().tweens();
  for (eng::GameObject* part : {pickedItem, picture, name}) tweens.KillTarget(part);
  eng::GameObject* banner = pickedItem;
  seqPickedItems = tweens.NewSequence().SetId(kPickSequenceId).SetTarget(&gameObject());
  seqPickedItems.AppendCallback([this] { ui::SetActive(briefcaseOpen, true); })
      .Append(ui::FadeAlpha(tweens, picture, 1, kBannerFade))
      .Join(ui::FadeAlpha(tweens, banner, 1, kBannerFade))
      .Join(ui::FadeAlpha(tweens, name, 1, kBannerFade))
      .AppendInterval(kBannerHold)
      .AppendCallback([this] { ui::SetActive(briefcaseOpen, false); })
      .Append(ui::FadeAlpha(tweens, picture, 0, kBannerFade))
      .Join(ui::FadeAlpha(tweens, banner, 0, kBannerFade))
      .Join(ui::FadeAlpha(tweens, name, 0, kBannerFade))
      .AppendCallback([this] {
        showingPickedItem = false;
        ui::SetActive(pickedItem, false);
        ShowNextQueuedItem();
      });
}

void HUD::KillPickedItems() {
  seqPickedItems.Kill();
  ui::SetActive(briefcaseOpen, false);
  if (pickedItem) {
    auto& tweens = engine().tweens();
    for (eng::GameObject* part : {pickedItem, pickedItem->Child("Item"), pickedItem->Child("Name")}) {
      if (!part) continue;
      tweens.KillTarget(part);
      ui::SetAlpha(part, 0);
    }
    pickedItem->SetActive(false);
  }
  // With the sequence gone nothing would end these: the next pick-up must show again.
  showingPickedItem = false;
  fadingOutSelectedItem = false;
  queuedItems.clear();
}

void HUD::MoveItem(std::string_view pName, bool isItem, eng::Vec2 position, eng::Vec2 scale) {
  eng::World& w = world();
  eng::GameObject* source = w.Find(pName);
  if (!source) {
    if (eng::GameObject* items = w.Find("Items")) {
      if (eng::GameObject* inactive = items->Find(pName)) inactive->SetActive(true);
    }
    source = w.Find(pName);
  }
  if (!source) {
    eng::log::Warning("MoveItem failed. Item is: ", pName, " (no such object)");
    return;
  }
  if (!source->GetComponent<eng::SpriteRenderer>()) {
    eng::log::Warning("MoveItem failed. Item is: ", pName, " (no sprite)");
    return;
  }
  const eng::Vec2 at = source->WorldPosition();
  const eng::Vec2 lossy = source->LossyScale();
  eng::GameObject* copy = w.Clone(*source, nullptr);
  // Renamed so that lookups of the item's name keep finding the scene's own object.
  copy->name = std::string(pName) + "Flying";
  copy->transform.position = at;
  copy->transform.scale = lossy;
  for (const auto& c : copy->components()) {
    if (dynamic_cast<eng::Collider2D*>(c.get()) || c->typeName() == "Interactable") c->SetEnabled(false);
  }
  // The scene's own sprite goes at once (transparent and inactive).
  Tools::InitSpriteFadedOut(source);

  const eng::Viewport view = engine().viewport();
  const eng::CameraView camera = engine().camera();
  const eng::Vec2 corner = view.ScreenToWorld({static_cast<float>(view.screenWidth), 0}, camera);
  auto* sprite = copy->GetComponent<eng::SpriteRenderer>();
  if (isItem) {
    const std::string picture = SpriteHelper::GetSpriteInAtlasFullURL(ItemsAtlas(currentMission), pName);
    if (picture.empty()) eng::log::Warning("MoveItem failed. Item is: ", pName, " (no picture)");
    sprite->sprite = picture;
    copy->transform.position = position;
    copy->transform.scale = scale;
  }
  sprite->sortingOrder = 10;
  const eng::Vec2 e = sprite->Extents();
  auto& tweens = engine().tweens();
  auto seq = tweens.NewSequence().SetId(kItemMoveId).SetTarget(copy);
  seq.Append(tweens.MoveWorld(copy, {corner.x + e.x, corner.y + e.y}, kFlight).SetEase(eng::Ease::InSine))
      .Join(ui::FadeAlpha(tweens, copy, kFlightAlpha, kFlight))
      .AppendCallback([copy] { copy->world().Destroy(copy); });
}

}  // namespace game
