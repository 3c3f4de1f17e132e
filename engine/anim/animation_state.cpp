/*
 * Plays skeleton animations on numbered tracks, each with a current entry, a queue of entries to
 * follow and, through mixingFrom_, a chain of replaced entries still blending out. Changes to the
 * tracks only append notices; Drain delivers them afterwards to the entry's own callback and then
 * to the listeners. updating_ holds that delivery back during a time step, and draining_ keeps a
 * callback that calls in again from starting a second one. Update passes time down through
 * AdvanceTrack and AdvanceMix, and Fire turns the time covered into event and completion notices.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {

// Blends older than this many replacements back snap in; keeps rapid switching cheap.
constexpr int kMaxMixDepth = 6;

void ClearCallbacks(TrackEntry& e) {
  e.onStart = nullptr;
  e.onEnd = nullptr;
  e.onComplete = nullptr;
  e.onEvent = nullptr;
}

// Where asserts are compiled out, a bad track is logged and refused; the callers then return an
// entry attached to no track, so their result is not null.
bool ValidTrack(int track) {
  assert(track >= 0 && track < AnimationState::kMaxTracks && "animation track out of range");
  if (track >= 0 && track < AnimationState::kMaxTracks) return true;
  log::Error("Animation track ", track, " is out of range 0..", AnimationState::kMaxTracks - 1);
  return false;
}

}  // namespace

// --- TrackEntry

void TrackEntry::SetTrackTime(float time) {
  trackTime_ = std::max(0.f, time);
  // Fire reports what lies after lastTime_, so moving it along makes a jump skip the events in
  // between, including one exactly at the new time.
  lastTime_ = trackTime_;
}

float TrackEntry::animationTime() const {
  const double d = duration();
  // A loop wraps: track time 2.5 in a 1 s animation gives 0.5. A loop of zero length stays at 0,
  // as fmod by zero would give NaN.
  if (loop) return d > 0 ? static_cast<float>(std::fmod(trackTime_, d)) : 0.f;
  return static_cast<float>(std::min(trackTime_, d));
}

// lastTime_ is negative until the entry has been advanced or given a time, so a zero-length entry
// is not complete before then.
bool TrackEntry::isComplete() const { return trackTime_ >= duration() && lastTime_ >= 0; }

// --- AnimationState

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() {
  // Callbacks may hold their own entry; clearing them breaks such cycles.
  for (Track& t : tracks_) {
    for (TrackEntry* e = t.current.get(); e; e = e->mixingFrom_.get()) ClearCallbacks(*e);
    for (auto& q : t.queue) ClearCallbacks(*q);
  }
}

// The old entries end silently: their callbacks are dropped and no End notice is queued.
// Forgetting the warned names lets the new data report its own missing animations.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  for (Track& t : tracks_) {
    for (TrackEntry* e = t.current.get(); e; e = e->mixingFrom_.get()) {
      e->ended_ = true;
      ClearCallbacks(*e);
    }
    DropQueue(t);
  }
  tracks_.clear();
  data_ = std::move(data);
  warnedMissing_.clear();
  missingAnimations_.clear();
}

// Growing tracks_ can move every Track, so a pointer or reference from an earlier call must not be
// used after a call that creates one.
AnimationState::Track* AnimationState::TrackAt(int track, bool create) {
  if (track < 0) return nullptr;
  if (track >= static_cast<int>(tracks_.size())) {
    if (!create) return nullptr;
    tracks_.resize(static_cast<size_t>(track) + 1);
  }
  return &tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

std::string AnimationState::CurrentAnimationName(int track) const {
  TrackEntryPtr e = GetCurrent(track);
  return e && !e->empty_ ? e->name_ : std::string();
}

bool AnimationState::HasMissingAnimation() const {
  return std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.current && t.current->missing_; });
}

TrackEntryPtr AnimationState::NewEntry(int track, std::string_view animation, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->track_ = track;
  e->name_ = std::string(animation);
  e->loop = loop;
  const AnimationData* found = data_ ? data_->FindAnimation(animation) : nullptr;
  if (found) {
    // Points at the animation but shares ownership of the whole skeleton data, so the entry stays
    // valid after SetData swaps the data out.
    e->anim_ = std::shared_ptr<const AnimationData>(data_, found);
    return e;
  }
  // An unknown name still gives a usable entry. Entries with the same missing name share one
  // placeholder, and insert().second is true only the first time, so each name is warned about
  // once.
  e->missing_ = true;
  auto known = std::find_if(missingAnimations_.begin(), missingAnimations_.end(),
                            [&](const auto& a) { return a->name == animation; });
  if (known == missingAnimations_.end()) {
    auto placeholder = std::make_shared<AnimationData>();
    placeholder->name = e->name_;
    missingAnimations_.push_back(placeholder);
    known = missingAnimations_.end() - 1;
  }
  e->anim_ = *known;
  // Without data the figure's own load failure was reported already.
  if (data_ && warnedMissing_.insert(e->name_).second) {
    log::Warning("Skeleton ", data_->name, ": no animation \"", animation, "\" (track ", track, ")");
  }
  return e;
}

// anim_ stays null, so the entry keys nothing when the skeleton is posed, and what it replaced
// fades over mixDuration to the pose below.
TrackEntryPtr AnimationState::EmptyEntry(int track, float mixDuration) {
  auto e = std::make_shared<TrackEntry>();
  e->track_ = track;
  e->empty_ = true;
  e->mixDuration = std::max(0.f, mixDuration);
  return e;
}

void AnimationState::EndEntry(const TrackEntryPtr& entry) {
  entry->ended_ = true;
  // Replaced from a callback: what it had still to report is moot. (Ended by the update itself,
  // its completion at the switch still goes out.)
  if (draining_) entry->silenced_ = true;
  // Queued for silenced entries too: Drain holds back only their Event and Complete notices.
  notices_.push_back({Kind::End, entry, {}});
}

// Entries still in the queue have not started, so they are dropped without Start or End notices.
void AnimationState::DropQueue(Track& track) {
  for (auto& q : track.queue) {
    q->ended_ = true;
    ClearCallbacks(*q);
  }
  track.queue.clear();
}

// The old entry's End notice is queued before the new one's Start. `drop` is false when the entry
// comes from the queue itself, as those behind it must stay.
void AnimationState::SetCurrent(Track& track, TrackEntryPtr entry, bool drop) {
  if (drop) DropQueue(track);
  if (TrackEntryPtr from = track.current) {
    // An entry that never showed has nothing to blend from; blend from what it replaced.
    entry->mixingFrom_ = (from->lastTime_ < 0 || from->delay_ > 0) ? from->mixingFrom_ : from;
    entry->mixTime_ = 0;
    EndEntry(from);
  }
  int depth = 0;
  for (TrackEntry* e = entry.get(); e; e = e->mixingFrom_.get()) {
    // The new entry counts as depth 1, so the sixth in the chain loses its link: at most five
    // older entries keep blending.
    if (++depth >= kMaxMixDepth) e->mixingFrom_ = nullptr;
  }
  track.current = entry;
  notices_.push_back({Kind::Start, entry, {}});
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  if (!ValidTrack(track)) return NewEntry(0, animation, loop);
  TrackEntryPtr e = NewEntry(track, animation, loop);
  Track& t = *TrackAt(track, true);
  if (t.current && data_) e->mixDuration = data_->MixDuration(t.current->name_, e->name_);
  SetCurrent(t, e, true);
  // Outside a callback, Start reaches the listeners here, before the caller holds the entry.
  // Inside one, this call returns at once and the running drain delivers it later.
  Drain();
  return e;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  if (!ValidTrack(track)) return EmptyEntry(0, mixDuration);
  TrackEntryPtr e = EmptyEntry(track, mixDuration);
  SetCurrent(*TrackAt(track, true), e, true);
  Drain();
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  if (!ValidTrack(track)) return NewEntry(0, animation, loop);
  return Queue(track, NewEntry(track, animation, loop), delay);
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  if (!ValidTrack(track)) return EmptyEntry(0, mixDuration);
  return Queue(track, EmptyEntry(track, mixDuration), delay);
}

TrackEntryPtr AnimationState::Queue(int track, TrackEntryPtr entry, float delay) {
  Track& t = *TrackAt(track, true);
  if (!t.current) {
    SetCurrent(t, entry, false);
    // With nothing to follow, the entry becomes current at once and counts its delay down in
    // AdvanceTrack. It is set before Drain so that callbacks already see it.
    entry->delay_ = std::max(0.f, delay);
    Drain();
    return entry;
  }
  const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
  if (!entry->empty_ && data_) entry->mixDuration = data_->MixDuration(last.name_, entry->name_);
  const double d = last.duration();
  double end = d;  // in the previous entry's track time
  // startAt_ is in the previous entry's track time, so that entry's timeScale affects it. A 2 s
  // loop now at 4.5 ends its cycle at (2 + 1) * 2 = 6, and a delay of 0.5 gives 6.5. A negative
  // delay overlaps the end, but cannot start before the present time.
  if (&last == t.current.get()) {
    if (!last.loop) end = std::max(d, last.trackTime_);
    else if (d > 0) end = (std::floor(last.trackTime_ / d) + 1) * d;
    else end = last.trackTime_;
    entry->startAt_ = std::max(last.trackTime_, end + delay);
  } else {
    // The previous entry has yet to start, so its time counts from 0 and even a loop is followed
    // after one cycle: length 2 with delay -0.5 gives 1.5.
    entry->startAt_ = std::max(0.0, end + delay);
  }
  entry->delay_ = delay;
  t.queue.push_back(entry);
  return entry;
}

void AnimationState::ClearTrack(int track) {
  Track* t = TrackAt(track, false);
  if (!t) return;
  DropQueue(*t);
  // The local pointer keeps the entry alive once the track lets go of it. Only this entry gets an
  // End notice; those it was mixing out just lose their callbacks.
  if (TrackEntryPtr current = t->current) {
    t->current = nullptr;
    for (TrackEntry* e = current->mixingFrom_.get(); e; e = e->mixingFrom_.get()) ClearCallbacks(*e);
    current->mixingFrom_ = nullptr;
    EndEntry(current);
  }
  Drain();
}

void AnimationState::ClearTracks() {
  const bool wasUpdating = updating_;
  // With delivery held back, every track is empty before the first End callback runs. The old
  // value is restored so that a step already under way keeps its hold.
  updating_ = true;  // one drain for all
  for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
  updating_ = wasUpdating;
  Drain();
}

// --- time

void AnimationState::Update(float delta) {
  // A zero step still visits the tracks: it marks a fresh entry without delay as shown and fires
  // its events at time 0.
  if (!(delta > 0)) delta = 0;  // also NaN
  updating_ = true;
  const double scaled = static_cast<double>(delta) * std::max(0.f, timeScale);
  for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(tracks_[i], scaled);
  updating_ = false;
  Drain();
}

// Works from the oldest entry up. Each replaced entry moves at its own timeScale, while the blend
// progresses at that of the entry replacing it. Fire is not called for replaced entries, so they
// raise no more events. A mixDuration of 0 ends the blend on the first call, even with no time
// passing.
void AnimationState::AdvanceMix(TrackEntry& entry, double delta) {
  TrackEntry* from = entry.mixingFrom_.get();
  if (!from) return;
  AdvanceMix(*from, delta);
  from->trackTime_ += delta * std::max(0.f, from->timeScale);
  entry.mixTime_ += static_cast<float>(delta * std::max(0.f, entry.timeScale));
  if (entry.mixTime_ >= entry.mixDuration) {
    for (TrackEntry* e = from; e; e = e->mixingFrom_.get()) ClearCallbacks(*e);
    entry.mixingFrom_ = nullptr;
  }
}

void AnimationState::AdvanceTrack(Track& track, double delta) {
  // Several queued entries can start within one long step; each gets the time left over.
  for (int guard = 0; guard < 1000 && track.current; ++guard) {
    TrackEntryPtr e = track.current;
    if (e->delay_ > 0) {
      e->delay_ -= static_cast<float>(delta);
      if (e->delay_ > 0) return;
      // delay_ is now zero or below, and its overshoot is the time left to play: a delay of 0.2 in
      // a step of 0.5 leaves 0.3.
      delta = -e->delay_;
      e->delay_ = 0;
    }
    const double scale = std::max(0.f, e->timeScale);
    const double from = e->trackTime_;
    const double to = from + delta * scale;
    if (!track.queue.empty() && to >= track.queue.front()->startAt_) {
      TrackEntryPtr next = track.queue.front();
      const double at = std::max(from, next->startAt_);
      // Converts track time back to step time. At scale 1, going from 1.9 with a step of 0.3 and a
      // start at 2.0 uses 0.1 and hands 0.2 to the next entry. At scale 0 nothing is used.
      const double used = scale > 0 ? (at - from) / scale : 0;
      AdvanceMix(*e, used);
      e->trackTime_ = at;
      // Must come before SetCurrent, which marks the entry as ended; Fire reports nothing for
      // ended entries.
      Fire(e, e->lastTime_, at);
      track.queue.erase(track.queue.begin());
      // startAt_ already includes the delay; left in place, it would be waited out a second time.
      next->delay_ = 0;
      SetCurrent(track, next, false);
      delta = std::max(0.0, delta - used);
      continue;
    }
    AdvanceMix(*e, delta);
    e->trackTime_ = to;
    Fire(e, e->lastTime_, to);
    // An empty entry leaves the track once its blend is over, unless something is queued, since
    // the queue's start times run on its track time.
    if (e->empty_ && !e->mixingFrom_ && track.queue.empty()) {
      track.current = nullptr;
      EndEntry(e);
    }
    return;
  }
}

// Covers the times after `from` up to and including `to`. On an entry's first step `from` is
// negative, which lets events at time 0 through.
void AnimationState::Fire(const TrackEntryPtr& entry, double from, double to) {
  TrackEntry& e = *entry;
  e.lastTime_ = to;
  if (e.empty_ || e.ended_ || !e.anim_) return;
  const AnimationData& anim = *e.anim_;
  const double d = anim.duration;
  const bool cycles = e.loop && d > 0;

  struct Hit {
    double time;
    int rank;  // at equal times: end-of-cycle events, then the completion, then next-cycle starts
    const EventData* event;
  };
  std::vector<Hit> hits;
  for (const EventData& ev : anim.events) {
    double occurs = ev.time;
    // Finds the next occurrence after `from`: for an event at 0.25 in a 1 s loop and `from` 2.5,
    // that is 3.25. Only this one is tested, so a step spanning several cycles reports the event
    // once.
    if (cycles && from >= ev.time) occurs = ev.time + (std::floor((from - ev.time) / d) + 1) * d;
    // In a 1 s loop, time 1 gives first the event keyed at 1, then the completion, then the event
    // keyed at 0, which belongs to the next cycle.
    if (occurs > from && occurs <= to) hits.push_back({occurs, occurs > ev.time && ev.time == 0 ? 2 : 0, &ev});
  }
  double completeAt = -1;
  if (!cycles) {
    // True for one step only, as `from` is past the end afterwards. A zero-length entry completes
    // on its first step, because `from` is then negative.
    if (from < d && d <= to) completeAt = d;
  } else {
    // The first cycle end after `from`, such as 3 for `from` 2.5 in a 1 s loop; one step reports
    // at most one completion.
    const double first = (from < 0 ? 1 : std::floor(from / d) + 1) * d;
    if (first <= to) completeAt = first;
  }
  if (completeAt >= 0) hits.push_back({completeAt, 1, nullptr});
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.time != b.time ? a.time < b.time : a.rank < b.rank; });
  for (const Hit& h : hits) {
    if (!h.event) {
      notices_.push_back({Kind::Complete, entry, {}});
      continue;
    }
    const EventData& ev = *h.event;
    notices_.push_back({Kind::Event, entry, {ev.name, ev.time, ev.intValue, ev.floatValue, ev.stringValue}});
  }
}

// --- callbacks

AnimationState::ListenerId AnimationState::Listen(Listener listener) {
  listener.id = nextListener_++;
  listeners_.push_back(std::move(listener));
  return listeners_.back().id;
}

AnimationState::ListenerId AnimationState::AddEventListener(TrackEntry::EventCallback listener) {
  return Listen({0, Kind::Event, nullptr, std::move(listener)});
}
AnimationState::ListenerId AnimationState::AddCompleteListener(TrackEntry::Callback listener) {
  return Listen({0, Kind::Complete, std::move(listener), nullptr});
}
AnimationState::ListenerId AnimationState::AddStartListener(TrackEntry::Callback listener) {
  return Listen({0, Kind::Start, std::move(listener), nullptr});
}
AnimationState::ListenerId AnimationState::AddEndListener(TrackEntry::Callback listener) {
  return Listen({0, Kind::End, std::move(listener), nullptr});
}

void AnimationState::RemoveListener(ListenerId id) {
  for (Listener& l : listeners_) {
    if (l.id != id) continue;
    // Dispatch may be walking the list: blank it now, compact after.
    l.id = 0;
    l.entry = nullptr;
    l.event = nullptr;
  }
  if (!draining_) std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
}

void AnimationState::RemoveAllListeners() {
  // Blanked in place, because a running Drain still indexes the list.
  for (Listener& l : listeners_) l = {0, l.kind, nullptr, nullptr};
  if (!draining_) listeners_.clear();
}

void AnimationState::Drain() {
  if (draining_ || updating_) return;
  draining_ = true;
  // The size is read again on each pass, so notices added by callbacks are delivered by this same
  // loop.
  for (size_t i = 0; i < notices_.size(); ++i) {
    const Notice n = notices_[i];  // callbacks may append and reallocate
    TrackEntry& e = *n.entry;
    if ((n.kind == Kind::Event || n.kind == Kind::Complete) && e.silenced_) continue;
    switch (n.kind) {
      case Kind::Start:
        // Calls a copy, so a callback may replace or clear its own slot while running.
        if (auto f = e.onStart) f(e);
        break;
      case Kind::End:
        if (auto f = e.onEnd) f(e);
        break;
      case Kind::Complete:
        if (auto f = e.onComplete) f(e);
        break;
      case Kind::Event:
        if (auto f = e.onEvent) f(e, n.event);
        break;
    }
    // Listeners added while this notice is delivered wait for the next one.
    const size_t count = listeners_.size();
    for (size_t l = 0; l < count && l < listeners_.size(); ++l) {
      if (listeners_[l].kind != n.kind || listeners_[l].id == 0) continue;
      if (n.kind == Kind::Event) {
        if (auto f = listeners_[l].event) f(e, n.event);
      } else if (auto f = listeners_[l].entry) {
        f(e);
      }
    }
    // End is the point where an entry lets go of its callbacks, which frees one that a callback's
    // capture keeps alive.
    if (n.kind == Kind::End) ClearCallbacks(e);
  }
  notices_.clear();
  std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
  draining_ = false;
}

}  // namespace eng
