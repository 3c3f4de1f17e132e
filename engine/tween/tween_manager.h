#pragma once
// TweenManager: runs every tween and sequence of the game, once per frame after
// World::Update, on the main thread.
//
//   auto& tweens = engine().tweens();
//   tweens.MoveLocalY(panel, -1200, 0.35f).SetEase(Ease::InSine).OnComplete([this] { ... });
//   tweens.MoveWorldX(monster, 4.51f, 3).SetId("monster_forward");
//   tweens.Kill("monster_forward");
//   auto seq = tweens.NewSequence().SetId("item_move");
//   seq.Append(tweens.MoveWorld(copy, corner, 0.6f).SetEase(Ease::InSine))
//      .Join(tweens.Float(copy, getAlpha, 0.3f, 0.6f, setAlpha));
//
// Timing: a tween made now first moves on the next Update, by that frame's whole step: the
// game clock's deltaTime, or unscaledDeltaTime for SetUnscaled() tweens (so time scale 0
// stops the first kind only). Time left over when a step of a sequence or a loop's cycle
// ends goes on to what follows. The default ease is OutQuad (`defaultEase`).
//
// Callbacks (completion, update, sequence callbacks) run inside Update on this thread and
// may start, kill or complete any tween, themselves included. A tween started by a callback
// first moves on the next Update.
//
// Targets: a tween with a target object is killed without completing once the object is
// destroyed (World::Destroy marks it at once). A tween asked for on a missing object
// (nullptr) is such a tween from the start: nothing moves and no callback runs, but inside a
// sequence it still takes its time. Never capture in a callback a raw pointer to something
// that may go first without giving that object as the tween's target (SetTarget).
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/value_track.h"

namespace eng {

enum class RotateMode {
  Shortest,  // the short way round (315 -> 0 turns +45 degrees), ending exactly on the value
  Full,      // the numbers as given (0 -> 720 spins twice)
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // One frame. Not from inside a tween callback.
  void Update(const GameTime& time);

  // --- the transform of an object; start values are read when the tween starts
  TweenHandle MoveLocal(GameObject* object, Vec2 to, float duration);  // transform.position
  TweenHandle MoveLocalX(GameObject* object, float x, float duration);
  TweenHandle MoveLocalY(GameObject* object, float y, float duration);
  TweenHandle MoveWorld(GameObject* object, Vec2 to, float duration);
  TweenHandle MoveWorldX(GameObject* object, float x, float duration);
  TweenHandle MoveWorldY(GameObject* object, float y, float duration);
  TweenHandle Scale(GameObject* object, Vec2 to, float duration);
  TweenHandle Scale(GameObject* object, float to, float duration);  // both axes
  TweenHandle Rotate(GameObject* object, float degrees, float duration,
                     RotateMode mode = RotateMode::Shortest);  // transform.rotation

  // --- any value through a setter. `target` (may be nullptr) is the object the tween lives
  // and dies with; the setter is only called while it is alive. The start is either a value
  // or a getter read when the tween starts.
  TweenHandle Float(GameObject* target, float from, float to, float duration, std::function<void(float)> setter);
  TweenHandle Float(GameObject* target, std::function<float()> getter, float to, float duration,
                    std::function<void(float)> setter);
  TweenHandle ToVec2(GameObject* target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
  TweenHandle ToVec2(GameObject* target, std::function<Vec2()> getter, Vec2 to, float duration,
                     std::function<void(Vec2)> setter);
  TweenHandle ToColor(GameObject* target, Color from, Color to, float duration, std::function<void(Color)> setter);
  TweenHandle ToColor(GameObject* target, std::function<Color()> getter, Color to, float duration,
                      std::function<void(Color)> setter);
  // Any track (value_track.h).
  TweenHandle Custom(GameObject* target, std::unique_ptr<ValueTrack> track, float duration);

  // `fn` after `seconds` of the game clock (or the unscaled one). A handle like any tween's:
  // SetId, SetTarget, Kill.
  TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);

  // An empty sequence; fill it in the same frame.
  SequenceHandle NewSequence();

  // --- control of running tweens and sequences (not the steps inside sequences).
  // Each returns how many it stopped. With `complete`, each first jumps to its end and runs
  // its completion (see Tween::Complete).
  int Kill(std::string_view id, bool complete = false);
  int KillTarget(const GameObject* target, bool complete = false);
  int KillAll(bool complete = false);
  // Everything but the tweens with one of these ids (what survives a room change).
  int KillAllExcept(std::initializer_list<std::string_view> keepIds, bool complete = false);

  bool IsTweening(std::string_view id) const;
  bool IsTweeningTarget(const GameObject* target) const;
  int Count() const;  // running top-level tweens and sequences

  Ease defaultEase = Ease::OutQuad;

 private:
  TweenHandle AddTweener(GameObject* target, bool targetRequired, std::unique_ptr<ValueTrack> track,
                         float duration, const char* what);
  template <class Match> int KillWhere(Match match, bool complete);
  bool Running(const Tween& t) const { return !t.nested() && t.IsActive(); }

  std::vector<std::shared_ptr<Tween>> tweens_;
  bool updating_ = false;
};

}  // namespace eng
