// Tools: UI image and skeleton fades.
#include <functional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/context/game_engine.h"
#include "game/scene/tools_fade_core.h"
#include "game/scene/tools_visual.h"

namespace game::Tools {
namespace {

eng::Image* ImageOf(eng::GameObject* o) { return o ? o->GetComponent<eng::Image>() : nullptr; }

// The view points into the object's own name, so it must not be kept longer than the object.
std::string_view NameOf(const eng::GameObject* o) { return o ? std::string_view(o->name) : std::string_view("(none)"); }

// Shared end of the image fades. A null object is not an error here, while an object without an
// image is logged as one; in both cases the action runs at once. The object is never switched off
// at the end, so an image faded to 0 stays active.
void FadeImage(std::string_view what, eng::GameObject* o, float to, float speed, FadeAction action) {
  eng::Image* image = ImageOf(o);
  if (o && !image) eng::log::Error(what, ": \"", o->name, "\" has no image");
  if (!image) {
    fade::RunOrphaned(action, what, NameOf(o));
    return;
  }
  fade::Alpha(*image, to, speed, std::move(action));
}

// The skeleton's alpha to `to`: over `seconds`, or at once (and its end at once) when 0.
void FadeSkeleton(std::string_view what, eng::SkeletonAnimation* skeleton, float to, float seconds, FadeAction end) {
  if (!skeleton) {
    fade::RunOrphaned(end, what, "(no skeleton)");
    return;
  }
  // No tween is made here, so the end action runs before this function returns. Callers must have
  // their own state ready before they ask for an instant fade.
  if (seconds <= 0) {
    skeleton->SetAlpha(to);
    if (end) end();
    return;
  }
  // The tween is tied to the skeleton's object. That is what lets the group fades below stop it
  // through KillTarget.
  eng::TweenHandle h = GameEngine().tweens().Float(
      &skeleton->gameObject(), [skeleton] { return skeleton->alpha(); }, to, seconds,
      [skeleton](float a) { skeleton->SetAlpha(a); });
  if (end) h.OnComplete(std::move(end));
}

// Only an exact 0 matters, and the size of pSpeed is ignored: 0.1 and 5 both give 0.35 s, while 0
// gives 0 and makes FadeSkeleton jump straight to the end.
float SkeletonSeconds(float pSpeed) { return pSpeed == 0 ? 0.f : kSkeletonFade; }

}  // namespace

namespace detail {
void InitUIImageFadedOutObject(eng::GameObject* obj, bool active) {
  if (!obj) return;
  // The alpha is cleared before the switch, so an object being turned on starts out clear. One
  // without an image is still switched.
  if (eng::Image* i = ImageOf(obj)) i->color.a = 0;
  obj->SetActive(active);
}
}  // namespace detail

void InitUIImageFadedOut(std::string_view name) { detail::InitUIImageFadedOutObject(GameEngine().world().Find(name), false); }

void FadeOutUIImage(eng::GameObject* obj, float speed, FadeAction action) {
  FadeImage("FadeOutUIImage", obj, 0, speed, std::move(action));
}
void FadeOutUIImage(std::string_view name, float speed, FadeAction action) {
  eng::GameObject* o = GameEngine().world().Find(name);
  // Handled here rather than in FadeImage so that the log shows the name that was asked for; a
  // null object would be logged as "(none)".
  if (!o) {
    fade::RunOrphaned(action, "FadeOutUIImage", name);
    return;
  }
  FadeImage("FadeOutUIImage", o, 0, speed, std::move(action));
}

void FadeInUIImage(eng::GameObject* obj, float speed, FadeAction action) {
  FadeImage("FadeInUIImage", obj, 1, speed, std::move(action));
}
// The value intensity is the alpha to stop at: 0.5 leaves the image half transparent.
void FadeInUIImage(eng::GameObject* obj, float intensity, float speed, FadeAction action) {
  FadeImage("FadeInUIImage", obj, intensity, speed, std::move(action));
}
void FadeInUIImage(std::string_view name, float speed, FadeAction action) {
  // A lookup by name finds only objects that are on; use the father form for one that is off.
  eng::GameObject* o = GameEngine().world().Find(name);
  if (!o) {
    fade::RunOrphaned(action, "FadeInUIImage", name);
    return;
  }
  o->SetActive(true);
  FadeImage("FadeInUIImage", o, 1, speed, std::move(action));
}
// Reaches an object that is off, through its active father. The alpha is not cleared first, so the
// fade starts from whatever the image has; call InitUIImageFadedOut beforehand for a start from
// clear.
void FadeInUIImage(std::string_view name, std::string_view father, float speed, FadeAction action) {
  eng::GameObject* o = SetObjectActive(name, father);
  if (!o) {
    fade::RunOrphaned(action, "FadeInUIImage", std::string(father) + "/" + std::string(name));
    return;
  }
  FadeImage("FadeInUIImage", o, 1, speed, std::move(action));
}

void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, float pSpeed, std::string_view name, FadeAction callback) {
  // Copied into a string because the closure may run long after the caller's text behind the view
  // is gone.
  std::string target(name);
  // The closure is passed on even when skeleton is null; FadeSkeleton then runs it at once, so the
  // named object still goes off and the callback still runs.
  FadeSkeleton("FadeOutSkeleton", skeleton, 0, SkeletonSeconds(pSpeed),
               [target = std::move(target), callback = std::move(callback)] {
                 if (!target.empty()) {
                   // Looked up when the fade ends, not when it starts, so this acts on whichever
                   // active object has the name at that moment.
                   if (eng::GameObject* o = GameEngine().world().Find(target)) o->SetActive(false);
                 }
                 if (callback) callback();
               });
}
// The default speed is not a duration: SkeletonSeconds turns any non-zero value into
// kSkeletonFade.
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton) { FadeOutSkeleton(skeleton, kSkeletonSpeed, {}, {}); }
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, std::string_view name) {
  FadeOutSkeleton(skeleton, kSkeletonSpeed, name, {});
}
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, std::string_view name, FadeAction callback) {
  FadeOutSkeleton(skeleton, kSkeletonSpeed, name, std::move(callback));
}
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, float speed) { FadeOutSkeleton(skeleton, speed, {}, {}); }

void FadeInSkeleton(eng::SkeletonAnimation* skeleton, float pSpeed, eng::GameObject* obj, FadeAction callback) {
  // Done before the fade and regardless of the skeleton, so obj is switched on even when skeleton
  // is null.
  if (obj) obj->SetActive(true);
  FadeSkeleton("FadeInSkeleton", skeleton, 1, SkeletonSeconds(pSpeed), std::move(callback));
}
void FadeInSkeleton(eng::SkeletonAnimation* skeleton, eng::GameObject* obj, FadeAction callback, float speed) {
  FadeInSkeleton(skeleton, speed, obj, std::move(callback));
}
void FadeInSkeleton(eng::SkeletonAnimation* skeleton, eng::GameObject* obj, FadeAction callback) {
  FadeInSkeleton(skeleton, kSkeletonSpeed, obj, std::move(callback));
}
void FadeInSkeleton(eng::SkeletonAnimation* skeleton) {
  // Skips SkeletonSeconds and gives the duration in seconds directly. It also switches nothing on,
  // so the skeleton's object must already be active.
  FadeSkeleton("FadeInSkeleton", skeleton, 1, kSkeletonFadeIn, {});
}

namespace {
// Visits each child before that child's own descendants and never the group itself. The lists of
// children are walked live, so the function passed in must not add or remove objects.
void ForEachSkeletonBelow(eng::GameObject& group, const std::function<void(eng::SkeletonAnimation&)>& each) {
  for (const auto& child : group.children()) {
    if (eng::SkeletonAnimation* s = child->GetComponent<eng::SkeletonAnimation>()) each(*s);
    ForEachSkeletonBelow(*child, each);
  }
}
}  // namespace

void FadeInSkeletons(eng::GameObject* group, float pSpeed) {
  if (!group) return;
  // A fade still running the other way would undo this one.
  ForEachSkeletonBelow(*group, [pSpeed](eng::SkeletonAnimation& s) {
    // Must come before the new fade: both tweens have the same target object, so a kill afterwards
    // would stop the new one as well.
    GameEngine().tweens().KillTarget(&s.gameObject());
    FadeInSkeleton(&s, pSpeed, &s.gameObject(), {});
  });
}

void FadeOutSkeletons(eng::GameObject* group, float pSpeed) {
  if (!group) return;
  ForEachSkeletonBelow(*group, [pSpeed](eng::SkeletonAnimation& s) {
    GameEngine().tweens().KillTarget(&s.gameObject());
    // Calls FadeSkeleton directly with an empty end action, so no object is switched off and a
    // later FadeInSkeletons starts from skeletons that are still active.
    FadeSkeleton("FadeOutSkeletons", &s, 0, SkeletonSeconds(pSpeed), {});
  });
}

}  // namespace game::Tools
