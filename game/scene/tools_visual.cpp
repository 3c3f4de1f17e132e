// Tools: switching scene objects, the buttons, ParseColor.
#include "game/scene/tools_visual.h"

#include <cctype>
#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/context/game_engine.h"
#include "game/scene/interactable.h"

namespace game::Tools {
namespace {

eng::World& World() { return GameEngine().world(); }

constexpr const char* kItems = "Items";
constexpr const char* kSpotlights = "Spotlights";
constexpr const char* kBackButton = "BackButton";
constexpr const char* kBack = "Back";

// Gives 0 to 15, or -1 for a character that is not a hex digit; 'E' and 'e' both give 14. The cast
// to unsigned char is needed because tolower is undefined for negative values other than EOF.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (l >= 'a' && l <= 'f') return l - 'a' + 10;
  return -1;
}

}  // namespace

eng::GameObject* SetObjectActive(std::string_view key, std::string_view father) {
  // An empty key or father counts as not found, as do a missing parent or child below; all of them
  // return nullptr without a log line.
  if (key.empty() || father.empty()) return nullptr;
  eng::GameObject* parent = World().Find(father);
  if (!parent) return nullptr;
  eng::GameObject* child = parent->Find(key);
  if (!child) return nullptr;
  child->SetActive(true);
  return child;
}

eng::GameObject* SetObjectActive(std::string_view key) { return SetObjectActive(key, kItems); }

void SetObjectInactive(std::string_view key) {
  // An object that is already off is not found, so a repeated call does nothing.
  if (eng::GameObject* o = World().Find(key)) o->SetActive(false);
}

eng::GameObject* SetSpotlightActive(std::string_view key) {
  // For the key "Closet" this switches on "ClosetSpot" under "Spotlights".
  return SetObjectActive(std::string(key) + "Spot", kSpotlights);
}

void DisableObject(eng::GameObject* obj) {
  if (obj) obj->SetActive(false);
}

void DisableObjectAndExecuteAction(eng::GameObject* obj, const FadeAction& action) {
  // A weak handle: the action may destroy the object.
  eng::ObjectHandle handle = obj ? obj->Handle() : eng::ObjectHandle{};
  if (action) action();
  // Locked after the action, so an object it destroyed is skipped. With a null obj the handle is
  // empty and only the action runs.
  if (auto o = handle.lock(); o && !o->IsDestroyed()) o->SetActive(false);
}

void DisableGrabable(std::string_view name) {
  eng::GameObject* o = World().Find(name);
  if (!o) return;
  if (Interactable* i = o->GetComponent<Interactable>()) i->grabable = false;
}

eng::GameObject* FindDeepChild(eng::GameObject* aParent, std::string_view aName) {
  if (!aParent) return nullptr;
  // The queue gives the breadth-first order: a match one level down is returned before a deeper
  // one with the same name, and among equals on one level the first in child order wins.
  std::deque<eng::GameObject*> queue{aParent};
  while (!queue.empty()) {
    eng::GameObject* o = queue.front();
    queue.pop_front();
    if (o->name == aName) return o;
    for (const auto& child : o->children()) queue.push_back(child.get());
  }
  return nullptr;
}

// The object itself stays active, which is what allows ShowButton to find it again by name. Button
// and image are handled separately, so an object with only one of them works too.
void HideButton(std::string_view name) {
  eng::GameObject* o = World().Find(name);
  if (!o) return;
  if (eng::Button* b = o->GetComponent<eng::Button>()) b->SetEnabled(false);
  if (eng::Image* i = o->GetComponent<eng::Image>()) i->color.a = 0;
}

void ShowButton(std::string_view name) {
  eng::GameObject* o = World().Find(name);
  if (!o) return;
  if (eng::Button* b = o->GetComponent<eng::Button>()) b->SetEnabled(true);
  if (eng::Image* i = o->GetComponent<eng::Image>()) i->color.a = 1;
}

void HideBackButton() {
  if (eng::GameObject* b = World().Find(kBackButton)) {
    // Only the child is switched. "BackButton" stays on, so ShowBackButton can still find it and
    // reach the inactive child through it.
    if (eng::GameObject* back = b->Child(kBack)) back->SetActive(false);
  }
}

void ShowBackButton() {
  if (eng::GameObject* b = World().Find(kBackButton)) {
    if (eng::GameObject* back = b->Child(kBack)) back->SetActive(true);
  }
}

// Looks for "Back" by name alone, without going through "BackButton", so it acts only while that
// object is active.
void EndBackHide() { SetObjectInactive(kBack); }

void TurnOffArrows() {
  for (eng::GameObject* arrow : World().FindWithTag(kArrowTag)) arrow->SetActive(false);
}

eng::Color ParseColor(std::string_view hexstring) {
  std::string_view s = hexstring;
  if (s.starts_with('#')) {
    s.remove_prefix(1);
  } else if (s.starts_with("0x") || s.starts_with("0X")) {
    s.remove_prefix(2);
  }
  int bytes[3] = {0, 0, 0};
  // Makes the fixed indexes 0 to 5 below valid. Characters after the sixth are not read.
  bool ok = s.size() >= 6;
  for (int i = 0; ok && i < 3; ++i) {
    const int hi = HexDigit(s[static_cast<size_t>(2 * i)]);
    const int lo = HexDigit(s[static_cast<size_t>(2 * i + 1)]);
    ok = hi >= 0 && lo >= 0;
    // May hold a meaningless value after a bad digit, but ok is then false, which ends the loop
    // and keeps bytes from being used.
    bytes[i] = hi * 16 + lo;
  }
  if (!ok) {
    eng::log::Warning("ParseColor: \"", hexstring, "\" is not a colour like #RRGGBB");
    return eng::Color::White();
  }
  // Maps 0..255 to 0..1. For "#AE0103", 'A' and 'E' give 10 * 16 + 14 = 174, so red is 174 / 255,
  // about 0.68; green and blue come from 1 and 3.
  return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, 1.f};
}

bool IsMobile() { return true; }

}  // namespace game::Tools
