// Tools: sprite fades.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/context/game_engine.h"
#include "game/scene/tools_fade_core.h"
#include "game/scene/tools_visual.h"

namespace game::Tools {
namespace {

// Passes null through, so the result of a failed lookup can be handed in unchecked.
eng::SpriteRenderer* SpriteOf(eng::GameObject* o) { return o ? o->GetComponent<eng::SpriteRenderer>() : nullptr; }

// The sprite of the active object `name`, or nullptr; an object without one is logged.
eng::SpriteRenderer* NamedSprite(std::string_view what, std::string_view name, eng::GameObject** found = nullptr) {
  eng::GameObject* o = GameEngine().world().Find(name);
  // Set even when the lookup failed, so the caller can tell a missing object from one that has no
  // sprite; the return value is nullptr in both cases.
  if (found) *found = o;
  if (!o) return nullptr;
  eng::SpriteRenderer* s = SpriteOf(o);
  if (!s) eng::log::Error(what, ": \"", o->name, "\" has no sprite");
  return s;
}

// Fades the sprite to `to`; at the end `action`, then off when `deactivate`. With nothing to
// fade the action runs at once.
void Fade(std::string_view what, std::string_view name, eng::SpriteRenderer* sprite, float to, float speed,
          bool deactivate, FadeAction action) {
  // Callers need not check the sprite themselves: a null one ends here, and its action still runs.
  if (!sprite) {
    fade::RunOrphaned(action, what, name);
    return;
  }
  // ThenDeactivate gets a null object when the sprite is to stay on and then returns the action
  // unchanged. Otherwise the action runs first and the object goes off after it.
  fade::Alpha(*sprite, to, speed, fade::ThenDeactivate(std::move(action), deactivate ? &sprite->gameObject() : nullptr));
}

}  // namespace

namespace detail {

void FadeOutSpriteNamed(std::string_view name, bool deactivate, float speed, FadeAction action) {
  eng::GameObject* o = nullptr;
  eng::SpriteRenderer* s = NamedSprite("FadeOutSprite", name, &o);
  // With an action the call goes on even though s is null, and Fade then runs the action at once.
  // Without one there is nothing to do or to log.
  if (!o && !action) return;  // an inactive object is simply not found
  Fade("FadeOutSprite", name, s, 0, speed, deactivate, std::move(action));
}

// The lookup sees active objects only, so an object that is already off keeps its alpha; use the
// pointer form for that one.
void InitSpriteFadedOutNamed(std::string_view name, bool isActive) {
  InitSpriteFadedOutObject(GameEngine().world().Find(name), isActive);
}

void InitSpriteFadedOutObject(eng::GameObject* obj, bool active) {
  if (!obj) return;
  // Cleared before SetActive, so an object being switched on does not appear with its old alpha.
  // An object without a sprite is still switched.
  if (eng::SpriteRenderer* s = SpriteOf(obj)) s->color.a = 0;
  obj->SetActive(active);
}

}  // namespace detail

// The forms by name that take no flag differ in what happens at the end: those with a name alone
// or with a speed switch the object off, while the one with an action but no speed leaves it on.
void FadeOutSprite(std::string_view name) { detail::FadeOutSpriteNamed(name, true, kSpriteFade, {}); }
void FadeOutSprite(std::string_view name, float speed) { detail::FadeOutSpriteNamed(name, true, speed, {}); }
void FadeOutSprite(std::string_view name, float speed, FadeAction action) {
  detail::FadeOutSpriteNamed(name, true, speed, std::move(action));
}
void FadeOutSprite(std::string_view name, FadeAction action) {
  detail::FadeOutSpriteNamed(name, false, kSpriteFade, std::move(action));
}

void FadeOutSprite(eng::GameObject* obj) { FadeOutSprite(obj, kSpriteFade, {}); }
void FadeOutSprite(eng::GameObject* obj, float speed) { FadeOutSprite(obj, speed, {}); }
// Passes false for deactivate, so the object stays on at alpha 0 and the caller must switch it off
// if that is wanted. The name "(none)" serves only the log line for a null obj.
void FadeOutSprite(eng::GameObject* obj, float speed, FadeAction action) {
  Fade("FadeOutSprite", obj ? std::string_view(obj->name) : "(none)", SpriteOf(obj), 0, speed, false,
       std::move(action));
}

void FadeInSprite(std::string_view name, std::string_view father) { FadeInSprite(name, father, kSpriteFade); }

void FadeInSprite(std::string_view name, std::string_view father, float speed) {
  eng::GameObject* o = SetObjectActive(name, father);
  if (!o) return;
  eng::SpriteRenderer* s = SpriteOf(o);
  if (!s) {
    eng::log::Error("FadeInSprite: \"", o->name, "\" has no sprite");
    return;
  }
  // The tween reads its start from the current alpha, so clearing it here makes the fade run from
  // 0 to 1 whatever an earlier fade left behind.
  s->color.a = 0;
  fade::Alpha(*s, 1, speed, {});
}

// Unlike the form with a speed, this one does not clear the sprite first: a sprite left at alpha
// 0.4 goes from 0.4 to 1. A missing object and a missing sprite both reach Fade with a null
// sprite, so the action runs in either case, but only the missing sprite is logged as an error.
void FadeInSprite(std::string_view name, std::string_view father, FadeAction action) {
  eng::GameObject* o = SetObjectActive(name, father);
  eng::SpriteRenderer* s = SpriteOf(o);
  if (o && !s) eng::log::Error("FadeInSprite: \"", o->name, "\" has no sprite");
  Fade("FadeInSprite", std::string(father) + "/" + std::string(name), s, 1, kSpriteFade, false, std::move(action));
}

void FadeInSprite(eng::GameObject* obj) { FadeInSprite(obj, kSpriteFade, {}); }
void FadeInSprite(eng::GameObject* obj, float speed) { FadeInSprite(obj, speed, {}); }
// Does not switch obj on; a caller whose object is off must activate it itself.
void FadeInSprite(eng::GameObject* obj, float speed, FadeAction action) {
  Fade("FadeInSprite", obj ? std::string_view(obj->name) : "(none)", SpriteOf(obj), 1, speed, false, std::move(action));
}

void SimpleFadeInSprite(std::string_view name) { SimpleFadeInSprite(name, kSpriteFade); }
// Goes through the lookup by name, so an object that is off is left alone. There is no end action
// to run, so a failed lookup can simply be dropped.
void SimpleFadeInSprite(std::string_view name, float speed) {
  if (eng::SpriteRenderer* s = NamedSprite("SimpleFadeInSprite", name)) fade::Alpha(*s, 1, speed, {});
}

void SimpleFadeOutSprite(std::string_view name) { SimpleFadeOutSprite(name, kSpriteFade); }
void SimpleFadeOutSprite(std::string_view name, float speed) {
  if (eng::SpriteRenderer* s = NamedSprite("SimpleFadeOutSprite", name)) fade::Alpha(*s, 0, speed, {});
}
// Has no log line, unlike the form by name: a null obj or one without a sprite is skipped
// silently.
void SimpleFadeOutSprite(eng::GameObject* obj, float speed) {
  if (eng::SpriteRenderer* s = SpriteOf(obj)) fade::Alpha(*s, 0, speed, {});
}

void FadeOutSpriteWithChildren(std::string_view name, FadeAction action, float speed) {
  eng::GameObject* o = GameEngine().world().Find(name);
  if (!o) {
    fade::RunOrphaned(action, "FadeOutSpriteWithChildren", name);
    return;
  }
  // A copy: an action may change the children.
  std::vector<eng::ObjectHandle> children;
  for (const auto& child : o->children()) children.push_back(child);
  for (const eng::ObjectHandle& handle : children) {
    // A child may have gone since the handles were copied; the locked pointer also keeps it alive
    // for the rest of this pass.
    auto child = handle.lock();
    if (!child || child->IsDestroyed()) continue;
    eng::SpriteRenderer* s = SpriteOf(child.get());
    if (!s) {
      child->SetActive(false);
      continue;
    }
    // The action is copied, not moved, because each child with a sprite needs its own: three such
    // children run it three times. An action that must happen once belongs in the form with avoid.
    fade::Alpha(*s, 0, speed, fade::ThenDeactivate(action, child.get()));
  }
}

void FadeOutSpriteWithChildren(std::string_view name, std::string_view avoid, float speed) {
  FadeOutSpriteWithChildren(name, avoid, speed, {});
}

void FadeOutSpriteWithChildren(std::string_view name, std::string_view avoid, float speed, FadeAction action) {
  eng::GameObject* o = GameEngine().world().Find(name);
  if (!o) {
    fade::RunOrphaned(action, "FadeOutSpriteWithChildren", name);
    return;
  }
  // An empty avoid avoids nothing.
  auto avoided = [avoid](const eng::SpriteRenderer* s) {
    // Matches any part of the name, case included: avoid "Door" spares "DoorLeft" and "OldDoor"
    // but not "door". The root object's own name is tested in the same way.
    return !avoid.empty() && s->gameObject().name.find(avoid) != std::string::npos;
  };
  // Filtered into a list before any fade starts, because the loop below has to know which sprite
  // is the last one.
  std::vector<eng::SpriteRenderer*> sprites;
  for (eng::SpriteRenderer* s : o->GetComponentsInChildren<eng::SpriteRenderer>()) {
    if (!avoided(s)) sprites.push_back(s);
  }
  // Covers both a tree without sprites and one where avoid matched them all; there is no last fade
  // to carry the action, so it runs now.
  if (sprites.empty()) {
    fade::RunOrphaned(action, "FadeOutSpriteWithChildren", name);
    return;
  }
  // The action goes with the last fade, so it runs once and only after all of them.
  for (size_t i = 0; i < sprites.size(); ++i) {
    // With three sprites, i = 0 and i = 1 get an empty action and i = 2 gets the real one. The
    // move happens once, on the last pass, so nothing reads action after it.
    fade::Alpha(*sprites[i], 0, speed, i + 1 == sprites.size() ? std::move(action) : FadeAction{});
  }
}

void FadeInSpriteWithChildren(std::string_view name, FadeAction action, float speed) {
  eng::GameObject* o = GameEngine().world().Find(name);
  if (!o) {
    fade::RunOrphaned(action, "FadeInSpriteWithChildren", name);
    return;
  }
  // Handles are collected first so that the loop does not walk the live list of children while it
  // switches them on.
  std::vector<eng::ObjectHandle> children;
  for (const auto& child : o->children()) children.push_back(child);
  for (const eng::ObjectHandle& handle : children) {
    auto child = handle.lock();
    if (!child || child->IsDestroyed()) continue;
    child->SetActive(true);
    // Starts from the child's current alpha, so a child that should appear from clear must be set
    // to 0 beforehand. As in the fade out, each child gets its own copy of the action.
    if (eng::SpriteRenderer* s = SpriteOf(child.get())) fade::Alpha(*s, 1, speed, action);
  }
}

}  // namespace game::Tools
