#pragma once
// Which animations play on a skeleton: numbered tracks, each with a current entry and a queue.
// Higher tracks are applied over lower ones (for what they key); a track changing animation
// blends from the old pose to the new over the entry's mix duration.
//
//   auto e = state.SetAnimation(0, "scare", false);
//   e->mixDuration = 0;
//   e->onComplete = [this](TrackEntry&) { scaring = false; };
//   state.AddAnimation(0, "idle", true, 0.5f);   // 0.5 s after "scare" ends
//
// Timing rules:
// - Update(dt) advances every track by dt × timeScale × the entry's timeScale.
// - An event fires when its time is crossed: for an animation time t it fires on the update
//   that moves the track time from below t to t or beyond (events at 0 fire on the first update).
//   A looping entry fires it again each cycle. One update fires an event at most once and
//   completes an entry at most once, however many cycles a long step skipped.
// - Complete: a one-shot entry when its time reaches the duration; a looping one at the end
//   of each cycle. A zero-length animation completes on its first update (looping too, once).
// - Start: the entry became the track's current entry. End: it stopped being current
//   (replaced, cleared, or an empty animation finished). Queued entries dropped before they
//   started get neither. After End an entry fires nothing more and its callbacks are cleared;
//   an entry blending out fires no events. Replaced from one of its own callbacks, what it
//   still had to report from the same update is dropped.
// - Callbacks run after the whole update (or after the Set/Add/Clear call that caused them),
//   entry callbacks first, then the state's listeners. They may set, add and clear freely.
// - An unknown animation name is logged once and plays as a zero-length animation of that name,
//   so callers waiting for its completion go on.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace eng {

class Skeleton;

struct AnimationEvent {
  std::string name;
  float time = 0;  // in the animation
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class TrackEntry {
 public:
  using Callback = std::function<void(TrackEntry&)>;
  using EventCallback = std::function<void(TrackEntry&, const AnimationEvent&)>;

  int trackIndex() const { return track_; }
  // "" for an empty animation.
  const std::string& animationName() const { return name_; }
  bool isEmptyAnimation() const { return empty_; }
  // The name was not in the skeleton (plays as a zero-length animation).
  bool isMissing() const { return missing_; }
  float duration() const { return anim_ ? anim_->duration : 0.f; }

  bool loop = false;
  float timeScale = 1;
  // Seconds to blend in from the previous entry of the track (set by Set/Add from the
  // skeleton's mixes; change it right after).
  float mixDuration = 0;

  // Seconds since it started playing (grows past the duration; loops wrap in animationTime).
  float trackTime() const { return static_cast<float>(trackTime_); }
  // Moves the play position without firing the events or completions in between; for a
  // one-shot, SetTrackTime(duration()) shows the last frame.
  void SetTrackTime(float time);
  // Position in the animation: wrapped for loops, held at the end for one-shots.
  float animationTime() const;
  // A one-shot that reached its end, or a loop that finished a cycle.
  bool isComplete() const;
  // Seconds before it starts. For the current entry: it shows nothing until then.
  float delay() const { return delay_; }
  // True once it stopped being the current entry of its track.
  bool hasEnded() const { return ended_; }
  // The entry this one is blending in from (nullptr when the blend is over), and how far.
  const TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
  float mixTime() const { return mixTime_; }
  const AnimationData* animation() const { return anim_.get(); }

  Callback onStart, onEnd, onComplete;
  EventCallback onEvent;

 private:
  friend class AnimationState;
  int track_ = 0;
  std::string name_;
  std::shared_ptr<const AnimationData> anim_;  // keeps its skeleton data alive; null when empty
  bool empty_ = false;
  bool missing_ = false;
  double trackTime_ = 0;
  double lastTime_ = -1;     // where events were last checked; below 0: never updated
  float delay_ = 0;          // current entry: remaining wait
  double startAt_ = 0;       // queued entry: previous entry's track time at which it starts
  float mixTime_ = 0;
  bool ended_ = false;
  bool silenced_ = false;    // ended from a callback: its pending events and completion are dropped
  std::shared_ptr<TrackEntry> mixingFrom_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  static constexpr int kMaxTracks = 32;
  using ListenerId = int;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // New data clears every track (no callbacks); listeners stay.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* data() const { return data_.get(); }

  // Multiplies every track's speed.
  float timeScale = 1;

  // Replaces the track's animation now (blending over the mix) and drops its queue.
  TrackEntryPtr SetAnimation(int track, std::string_view animation, bool loop);
  // Queues after the last entry of the track: it starts `delay` seconds after that entry ends
  // (a looping one: at the end of the cycle playing when the next one comes up; negative
  // delays start earlier). On an empty track it starts after `delay` seconds.
  TrackEntryPtr AddAnimation(int track, std::string_view animation, bool loop, float delay = 0);
  // Blends the track back to the pose below it over `mixDuration`, then empties it.
  TrackEntryPtr SetEmptyAnimation(int track, float mixDuration = 0);
  TrackEntryPtr AddEmptyAnimation(int track, float mixDuration = 0, float delay = 0);
  // Empties the track at once (no blending): End for its entry, its queue dropped.
  void ClearTrack(int track);
  void ClearTracks();

  // nullptr for an empty track.
  TrackEntryPtr GetCurrent(int track) const;
  // The current animation's name; "" for an empty track or an empty animation.
  std::string CurrentAnimationName(int track) const;
  // Highest track index in use + 1.
  int TrackCount() const { return static_cast<int>(tracks_.size()); }
  // True when some current entry names an animation the skeleton does not have.
  bool HasMissingAnimation() const;

  void Update(float delta);
  // Poses `skeleton` from its setup pose with every track.
  void Apply(Skeleton& skeleton) const;

  ListenerId AddEventListener(TrackEntry::EventCallback listener);
  ListenerId AddCompleteListener(TrackEntry::Callback listener);
  ListenerId AddStartListener(TrackEntry::Callback listener);
  ListenerId AddEndListener(TrackEntry::Callback listener);
  void RemoveListener(ListenerId id);
  void RemoveAllListeners();

 private:
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
  };
  enum class Kind { Start, End, Complete, Event };
  struct Notice {
    Kind kind;
    TrackEntryPtr entry;
    AnimationEvent event;
  };
  struct Listener {
    ListenerId id;
    Kind kind;
    TrackEntry::Callback entry;
    TrackEntry::EventCallback event;
  };

  Track* TrackAt(int track, bool create);
  TrackEntryPtr NewEntry(int track, std::string_view animation, bool loop);
  TrackEntryPtr EmptyEntry(int track, float mixDuration);
  void SetCurrent(Track& track, TrackEntryPtr entry, bool drop);
  TrackEntryPtr Queue(int track, TrackEntryPtr entry, float delay);
  void DropQueue(Track& track);
  void EndEntry(const TrackEntryPtr& entry);
  void AdvanceTrack(Track& track, double delta);
  void Fire(const TrackEntryPtr& entry, double from, double to);
  static void AdvanceMix(TrackEntry& entry, double delta);
  void Drain();
  ListenerId Listen(Listener listener);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<Notice> notices_;
  std::vector<Listener> listeners_;
  std::set<std::string, std::less<>> warnedMissing_;
  std::vector<std::shared_ptr<const AnimationData>> missingAnimations_;
  ListenerId nextListener_ = 1;
  bool draining_ = false;
  bool updating_ = false;
};

}  // namespace eng
