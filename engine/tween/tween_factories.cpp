// The TweenManager's ready-made tweens: an object's transform, and values through setters.
#include <cmath>

#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

// Reads and writes one property of an object through its handle, so a track never touches
// an object that is gone.
template <class T, class Get, class Set>
std::unique_ptr<ValueTrack> ObjectTrack(GameObject* object, T to, Get get, Set set) {
  // With no object there is no handle to take, so the track gets T{} as its start and a null
  // setter. AddTweener marks the target missing, and Goto then returns before Begin.
  if (!object) return std::make_unique<LerpTrack<T>>(T{}, to, nullptr);
  // The lambdas keep the handle and not the raw pointer, because the object may be destroyed on
  // any frame between now and the tween's end.
  ObjectHandle handle = object->Handle();
  return std::make_unique<LerpTrack<T>>(
      [handle, get]() -> T {
        auto o = handle.lock();
        // The getter has to return some T, so a missing object reads as T{}.
        return o ? get(*o) : T{};
      },
      to,
      [handle, set](T v) {
        // The locked pointer is held until set returns. IsDestroyed() is not tested here but in
        // Tween::target(), which is what stops the tween.
        if (auto o = handle.lock()) set(*o, v);
      });
}

// Signed degrees from one angle to the other. fmod keeps the sign of the difference and leaves it
// strictly between -360 and 360, so one correction of 360 is enough: 315 to 0 gives -315, then
// +45; 10 to 730 gives 720, then 0, no turn at all.
float ShortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  // The comparisons are strict, so an exact half turn keeps its sign: 0 to 180 turns +180, 180 to
  // 0 turns -180.
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Turns from the rotation read at the start; Shortest lands exactly on the value asked for.
class RotationTrack final : public ValueTrack {
 public:
  RotationTrack(ObjectHandle object, float to, RotateMode mode) : object_(std::move(object)), to_(to), mode_(mode) {}
  // Reads the rotation at the time of the call, not at construction, so changes made during a
  // delay count. If the object is gone, from_ keeps its earlier value, 0 at first.
  void Capture() override {
    if (auto o = object_.lock()) from_ = o->transform.rotation;
    // Full keeps whole turns: 0 to 720 gives 720 here, where Shortest gives 0.
    turn_ = mode_ == RotateMode::Shortest ? ShortestTurn(from_, to_) : to_ - from_;
  }
  void Apply(float eased) override {
    auto o = object_.lock();
    if (!o) return;
    // At exactly 1 the requested value is written instead of the sum: a Shortest turn from 315 to
    // 0 would otherwise end at 315 + 45 = 360. Other values scale the turn, so 0.5 gives 337.5.
    o->transform.rotation = eased == 1.f ? to_ : from_ + turn_ * eased;
  }

 private:
  ObjectHandle object_;
  float to_;
  RotateMode mode_;
  float from_ = 0;
  // Signed degrees for the whole turn, set by Capture. Apply relies on it, so Capture must come
  // first.
  float turn_ = 0;
};

}  // namespace

// The true makes the object required: null logs a warning, yet a handle still comes back, so
// chained calls work.
TweenHandle TweenManager::MoveLocal(GameObject* object, Vec2 to, float duration) {
  return AddTweener(object, true,
                    ObjectTrack(object, to, [](GameObject& o) { return o.transform.position; },
                                [](GameObject& o, Vec2 v) { o.transform.position = v; }),
                    duration, "MoveLocal");
}

// Writes x alone, so a MoveLocalY can run on the same object at the same time. Two tweens that
// write the same axis overwrite each other, and the one later in the list wins.
TweenHandle TweenManager::MoveLocalX(GameObject* object, float x, float duration) {
  return AddTweener(object, true,
                    ObjectTrack(object, x, [](GameObject& o) { return o.transform.position.x; },
                                [](GameObject& o, float v) { o.transform.position.x = v; }),
                    duration, "MoveLocalX");
}

TweenHandle TweenManager::MoveLocalY(GameObject* object, float y, float duration) {
  return AddTweener(object, true,
                    ObjectTrack(object, y, [](GameObject& o) { return o.transform.position.y; },
                                [](GameObject& o, float v) { o.transform.position.y = v; }),
                    duration, "MoveLocalY");
}

TweenHandle TweenManager::MoveWorld(GameObject* object, Vec2 to, float duration) {
  return AddTweener(object, true,
                    ObjectTrack(object, to, [](GameObject& o) { return o.WorldPosition(); },
                                [](GameObject& o, Vec2 v) { o.SetWorldPosition(v); }),
                    duration, "MoveWorld");
}

TweenHandle TweenManager::MoveWorldX(GameObject* object, float x, float duration) {
  return AddTweener(object, true,
                    ObjectTrack(object, x, [](GameObject& o) { return o.WorldPosition().x; },
                                [](GameObject& o, float v) {
                                  // SetWorldPosition takes both axes, so the current position is
                                  // read again at each write. That keeps whatever y another tween
                                  // or the game has set since the last step.
                                  Vec2 p = o.WorldPosition();
                                  p.x = v;
                                  o.SetWorldPosition(p);
                                }),
                    duration, "MoveWorldX");
}

TweenHandle TweenManager::MoveWorldY(GameObject* object, float y, float duration) {
  return AddTweener(object, true,
                    ObjectTrack(object, y, [](GameObject& o) { return o.WorldPosition().y; },
                                [](GameObject& o, float v) {
                                  // Read afresh for the same reason as in MoveWorldX, here to keep
                                  // x.
                                  Vec2 p = o.WorldPosition();
                                  p.y = v;
                                  o.SetWorldPosition(p);
                                }),
                    duration, "MoveWorldY");
}

TweenHandle TweenManager::Scale(GameObject* object, Vec2 to, float duration) {
  return AddTweener(object, true,
                    ObjectTrack(object, to, [](GameObject& o) { return o.transform.scale; },
                                [](GameObject& o, Vec2 v) { o.transform.scale = v; }),
                    duration, "Scale");
}

// Both axes end at the same value but start from their own: a scale of (1, 3) taken to 2 ends at
// (2, 2), so the proportions are not kept.
TweenHandle TweenManager::Scale(GameObject* object, float to, float duration) {
  return Scale(object, Vec2{to, to}, duration);
}

TweenHandle TweenManager::Rotate(GameObject* object, float degrees, float duration, RotateMode mode) {
  std::unique_ptr<ValueTrack> track;
  // A null object has no handle to take, so the track stays null. AddTweener is still called, to
  // log the warning and return a handle.
  if (object) track = std::make_unique<RotationTrack>(object->Handle(), degrees, mode);
  return AddTweener(object, true, std::move(track), duration, "Rotate");
}

// The false makes the target optional: with nullptr the tween has no target and runs to its end. A
// given target only bounds its lifetime; the value goes through the setter alone.
TweenHandle TweenManager::Float(GameObject* target, float from, float to, float duration,
                                std::function<void(float)> setter) {
  return AddTweener(target, false, std::make_unique<LerpTrack<float>>(from, to, std::move(setter)), duration, "Float");
}

TweenHandle TweenManager::Float(GameObject* target, std::function<float()> getter, float to, float duration,
                                std::function<void(float)> setter) {
  return AddTweener(target, false, std::make_unique<LerpTrack<float>>(std::move(getter), to, std::move(setter)),
                    duration, "Float");
}

TweenHandle TweenManager::ToVec2(GameObject* target, Vec2 from, Vec2 to, float duration,
                                 std::function<void(Vec2)> setter) {
  return AddTweener(target, false, std::make_unique<LerpTrack<Vec2>>(from, to, std::move(setter)), duration, "ToVec2");
}

TweenHandle TweenManager::ToVec2(GameObject* target, std::function<Vec2()> getter, Vec2 to, float duration,
                                 std::function<void(Vec2)> setter) {
  return AddTweener(target, false, std::make_unique<LerpTrack<Vec2>>(std::move(getter), to, std::move(setter)),
                    duration, "ToVec2");
}

TweenHandle TweenManager::ToColor(GameObject* target, Color from, Color to, float duration,
                                  std::function<void(Color)> setter) {
  return AddTweener(target, false, std::make_unique<LerpTrack<Color>>(from, to, std::move(setter)), duration,
                    "ToColor");
}

TweenHandle TweenManager::ToColor(GameObject* target, std::function<Color()> getter, Color to, float duration,
                                  std::function<void(Color)> setter) {
  return AddTweener(target, false, std::make_unique<LerpTrack<Color>>(std::move(getter), to, std::move(setter)),
                    duration, "ToColor");
}

}  // namespace eng
