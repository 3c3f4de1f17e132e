#pragma once
// The visual half of Tools: one vocabulary for the rooms to switch scene objects on and off and
// to fade them, addressed by name.
//
// A lookup by name finds active objects only, so an inactive object is switched on through its
// container: SetObjectActive("Flashlight", "Items"). Containers: "Items" (pickable items),
// "SceneElements" (other switchable sprites), "Spotlights" (hotspot markers, each named after its
// object + "Spot" and tagged "Spotlight"). Exit arrows are tagged "Arrow"; the back button is
// "BackButton" with the child "Back".
//
// A fade changes only the alpha: of a sprite's colour (SpriteRenderer), of a UI image's colour
// (Image) or of a whole skeleton (SkeletonAnimation). "Deactivate" below means the object is
// switched off when the fade ends. By-name forms do nothing when no active object has the name;
// a form with an end action then runs the action at once (logged), so whatever waits for it is
// never left waiting. Durations are on the game clock.
//
//   Tools::FadeInSprite("PlungerDrawer", "SceneElements");         // on, from clear, 0.5 s
//   Tools::FadeOutSprite("ClosetOpen");                             // 0.5 s, then off
//   Tools::FadeOutSprite("Cover", 0.35f, [this] { opening = false; });
//
// Split by job: tools_visual.cpp (switching, buttons, colours), tools_fades.cpp (sprites),
// tools_fades_ui.cpp (UI images, skeletons), tools_spotlights.cpp (the hotspot markers).
#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace game::Tools {

using FadeAction = std::function<void()>;
// The disableOnFade / active arguments: exactly a bool, so a lambda or a float never picks the
// wrong form.
template <class B>
concept BoolArg = std::same_as<B, bool>;

inline constexpr float kSpriteFade = 0.5f;   // the default fade
inline constexpr float kActionFade = 0.35f;  // forms that end with an action and a flag
inline constexpr float kSkeletonFade = 0.35f;
inline constexpr float kSkeletonSpeed = 0.1f;  // the default pSpeed: any value but 0 fades over kSkeletonFade
inline constexpr float kSkeletonFadeIn = 0.5f;
inline constexpr float kSpotlightFade = 0.3f;
inline constexpr float kSpotlightHold = 2.f;
inline constexpr float kSpotlightHide = 0.2f;
inline constexpr const char* kSpotlightTag = "Spotlight";
inline constexpr const char* kArrowTag = "Arrow";

// The hotspot markers are visible or fading; the running marker sequence.
inline bool showingSpotlights = false;
inline eng::SequenceHandle seqHotspots;

// ---- switching objects
// father (active), then its child at the path key (active or not): activated and returned.
eng::GameObject* SetObjectActive(std::string_view key, std::string_view father);
eng::GameObject* SetObjectActive(std::string_view key);  // under "Items"
void SetObjectInactive(std::string_view key);
eng::GameObject* SetSpotlightActive(std::string_view key);  // key + "Spot" under "Spotlights"
void DisableObject(eng::GameObject* obj);
void DisableObjectAndExecuteAction(eng::GameObject* obj, const FadeAction& action);
// The interactable of the active object `name` can no longer be grabbed.
void DisableGrabable(std::string_view name);
// Breadth-first: aParent itself, then everything below it (inactive objects too).
eng::GameObject* FindDeepChild(eng::GameObject* aParent, std::string_view aName);
// The button off and its image clear; ShowButton undoes it.
void HideButton(std::string_view name);
void ShowButton(std::string_view name);
void HideBackButton();
void ShowBackButton();
void EndBackHide();
void TurnOffArrows();
// "#AE0103", "AE0103" or "0xAE0103": red, green, blue bytes, alpha 1. Anything else is logged
// and gives opaque white.
eng::Color ParseColor(std::string_view hexstring);
bool IsMobile();

// ---- sprite fades by name
namespace detail {
void FadeOutSpriteNamed(std::string_view name, bool deactivate, float speed, FadeAction action);
void InitSpriteFadedOutNamed(std::string_view name, bool isActive);
void InitSpriteFadedOutObject(eng::GameObject* obj, bool active);
void InitUIImageFadedOutObject(eng::GameObject* obj, bool active);
}  // namespace detail

void FadeOutSprite(std::string_view name);  // 0.5 s, deactivate
template <BoolArg B>
void FadeOutSprite(std::string_view name, B disableOnFade) {
  detail::FadeOutSpriteNamed(name, disableOnFade, kSpriteFade, {});
}
template <BoolArg B>
void FadeOutSprite(std::string_view name, B disableOnFade, float speed) {
  detail::FadeOutSpriteNamed(name, disableOnFade, speed, {});
}
void FadeOutSprite(std::string_view name, float speed);  // deactivate
void FadeOutSprite(std::string_view name, float speed, FadeAction action);  // action, then deactivate
template <BoolArg B>
void FadeOutSprite(std::string_view name, B disableOnFade, float speed, FadeAction action) {
  detail::FadeOutSpriteNamed(name, disableOnFade, speed, std::move(action));
}
template <BoolArg B>
void FadeOutSprite(std::string_view name, B disableOnFade, FadeAction action) {  // 0.35 s
  detail::FadeOutSpriteNamed(name, disableOnFade, kActionFade, std::move(action));
}
void FadeOutSprite(std::string_view name, FadeAction action);  // 0.5 s, stays active

// By reference: stays active.
void FadeOutSprite(eng::GameObject* obj);
void FadeOutSprite(eng::GameObject* obj, float speed);
void FadeOutSprite(eng::GameObject* obj, float speed, FadeAction action);

// SetObjectActive(name, father), clear at once, then in.
void FadeInSprite(std::string_view name, std::string_view father);
void FadeInSprite(std::string_view name, std::string_view father, float speed);
// SetObjectActive(name, father), in from its current alpha over 0.5 s, then action.
void FadeInSprite(std::string_view name, std::string_view father, FadeAction action);
// By reference, from the current alpha.
void FadeInSprite(eng::GameObject* obj);
void FadeInSprite(eng::GameObject* obj, float speed);
void FadeInSprite(eng::GameObject* obj, float speed, FadeAction action);

// No switching on or off.
void SimpleFadeInSprite(std::string_view name);
void SimpleFadeInSprite(std::string_view name, float speed);
void SimpleFadeOutSprite(std::string_view name);
void SimpleFadeOutSprite(std::string_view name, float speed);
void SimpleFadeOutSprite(eng::GameObject* obj, float speed);

// Clear at once, then active := isActive.
inline void InitSpriteFadedOut(std::string_view name) { detail::InitSpriteFadedOutNamed(name, false); }
template <BoolArg B>
void InitSpriteFadedOut(std::string_view name, B isActive) {
  detail::InitSpriteFadedOutNamed(name, isActive);
}
inline void InitSpriteFadedOut(eng::GameObject* obj) { detail::InitSpriteFadedOutObject(obj, false); }
template <BoolArg B>
void InitSpriteFadedOut(eng::GameObject* obj, B active) {
  detail::InitSpriteFadedOutObject(obj, active);
}

// Each direct child: one without a sprite goes off at once; one with a sprite fades out, then
// action runs (once per child) and the child goes off.
void FadeOutSpriteWithChildren(std::string_view name, FadeAction action, float speed);
// The object and every active sprite below it whose name does not contain avoid fade out (they
// stay on); action runs once, when the last of them has faded.
void FadeOutSpriteWithChildren(std::string_view name, std::string_view avoid, float speed);
void FadeOutSpriteWithChildren(std::string_view name, std::string_view avoid, float speed, FadeAction action);
// Each direct child goes on; those with a sprite fade in, each running action at its end.
void FadeInSpriteWithChildren(std::string_view name, FadeAction action, float speed);

// ---- UI image fades
void InitUIImageFadedOut(std::string_view name);  // clear, then off
inline void InitUIImageFadedOut(eng::GameObject* obj) { detail::InitUIImageFadedOutObject(obj, false); }
template <BoolArg B>
void InitUIImageFadedOut(eng::GameObject* obj, B active) {
  detail::InitUIImageFadedOutObject(obj, active);
}
void FadeOutUIImage(eng::GameObject* obj, float speed, FadeAction action = {});
void FadeOutUIImage(std::string_view name, float speed, FadeAction action = {});
void FadeInUIImage(eng::GameObject* obj, float speed, FadeAction action = {});
void FadeInUIImage(eng::GameObject* obj, float intensity, float speed, FadeAction action);
void FadeInUIImage(std::string_view name, float speed, FadeAction action = {});
void FadeInUIImage(std::string_view name, std::string_view father, float speed, FadeAction action = {});

// ---- skeleton fades (the whole skeleton's alpha)
// To 0 over 0.35 s, at once when pSpeed is 0; then the active object `name` (if given) goes
// off, then callback.
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, float pSpeed, std::string_view name, FadeAction callback);
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton);
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, std::string_view name);
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, std::string_view name, FadeAction callback);
void FadeOutSkeleton(eng::SkeletonAnimation* skeleton, float speed);
// obj on; to 1 over 0.35 s, at once when pSpeed is 0; then callback.
void FadeInSkeleton(eng::SkeletonAnimation* skeleton, float pSpeed, eng::GameObject* obj, FadeAction callback);
void FadeInSkeleton(eng::SkeletonAnimation* skeleton, eng::GameObject* obj, FadeAction callback, float speed);
void FadeInSkeleton(eng::SkeletonAnimation* skeleton, eng::GameObject* obj, FadeAction callback);
void FadeInSkeleton(eng::SkeletonAnimation* skeleton);  // to 1 over 0.5 s
// A group of skeletons faded as one (a layer of smoke, a crowd): every skeleton below `group`,
// at any depth. In: each is switched on and goes to 1; out: each goes to 0 and stays on. Over
// 0.35 s, at once when pSpeed is 0. A missing group does nothing.
void FadeInSkeletons(eng::GameObject* group, float pSpeed);
void FadeOutSkeletons(eng::GameObject* group, float pSpeed);

// ---- hotspot markers
void InitSpotlights();  // every marker clear at once (a room's start)
// Two fingers or "S": every marker in over 0.3 s, 2 s shown, out over 0.3 s. Not while the
// mission is lost or a scripted sequence runs.
void ShowSpotlights();
void HideSpotlights();       // out over 0.2 s
void ForceHideSpotlights();  // out at once
// Appends to seqHotspots: every marker out over speed, each ending with SpotlightEnd.
void TurnOffHotspots(const std::vector<eng::GameObject*>& objects, float speed);
void SpotlightEnd();

}  // namespace game::Tools
