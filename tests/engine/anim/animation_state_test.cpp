// Animation tracks: set and queue, delays, loops and one-shots, events, completion, mixing,
// time scales, empty animations, attachments under animation, and unknown names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "anim_fixture.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"

using eng::AnimationEvent;
using eng::AnimationState;
using eng::Skeleton;
using eng::TrackEntry;

namespace {

// Everything the state reports, as "kind:animation" (events as "event:name").
struct Journal {
  // Kept in the order of the calls, across tracks and kinds, so comparing the whole list also
  // checks what is reported before what.
  std::vector<std::string> lines;
  // The listeners hold `this`, so a journal must stay at one address for as long as the state may
  // call them.
  explicit Journal(AnimationState& s) {
    s.AddStartListener([this](TrackEntry& e) { lines.push_back("start:" + e.animationName()); });
    s.AddEndListener([this](TrackEntry& e) { lines.push_back("end:" + e.animationName()); });
    s.AddCompleteListener([this](TrackEntry& e) { lines.push_back("complete:" + e.animationName()); });
    s.AddEventListener([this](TrackEntry&, const AnimationEvent& ev) { lines.push_back("event:" + ev.name); });
  }
  // Empties the journal, so the next check sees only what was reported after this one.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

// Gives each test a fresh state and skeleton built on the same figure. Update moves time and fires
// reports, while Apply writes the pose into the skeleton; the two are separate, so a test can step
// time without looking at the pose. The journal is declared after the state because members are
// built in that order and it registers its listeners with the state when built.
class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationState state{animtest::Figure()};
  Skeleton skeleton{animtest::Figure()};
  Journal journal{state};

  // Advances in frames of `step` until `seconds` have passed.
  void Run(float seconds, float step = 1.f / 30.f) {
    // The last step is cut to the time left: 0.25 s in frames of 1/30 s is seven full steps and
    // one of about 0.017 s. The small slack keeps rounding in `t` from adding a sliver of a step
    // at the end.
    for (float t = 0; t + 1e-6f < seconds; t += step) state.Update(std::min(step, seconds - t));
  }
  eng::BonePose Bone(const char* name) {
    // Applied first, since Update does not touch the skeleton and the bones would still show the
    // pose of the last Apply. The pose is returned as a copy, so later applies do not change it.
    state.Apply(skeleton);
    return skeleton.bones[skeleton.FindBone(name)];
  }
  // Returns a reference into the skeleton, so the text follows later applies; compare it before
  // applying again.
  const std::string& Attachment(const char* slot) {
    state.Apply(skeleton);
    return skeleton.slots[skeleton.FindSlot(slot)].attachment;
  }
};

TEST_F(AnimationStateTest, TracksPlayIndependentlyAndReportTheirAnimation) {
  state.SetAnimation(0, "idle", true);
  state.SetAnimation(2, "talk", true);
  EXPECT_EQ(state.CurrentAnimationName(0), "idle");
  EXPECT_EQ(state.CurrentAnimationName(1), "") << "a track never used is empty";
  EXPECT_EQ(state.CurrentAnimationName(2), "talk");
  EXPECT_EQ(state.CurrentAnimationName(99), "");
  // The count is the highest used index plus one, so the untouched track 1 is included.
  EXPECT_EQ(state.TrackCount(), 3);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start:idle", "start:talk"}));

  state.ClearTrack(2);
  EXPECT_EQ(state.CurrentAnimationName(2), "");
  EXPECT_EQ(state.GetCurrent(2), nullptr);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"end:talk"}));
  state.ClearTracks();
  EXPECT_EQ(state.CurrentAnimationName(0), "");
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"end:idle"}));
}

TEST_F(AnimationStateTest, BonePosesFollowTheKeysOverTheSetupPose) {
  state.SetAnimation(0, "idle", true);
  Run(0.25f);
  EXPECT_NEAR(Bone("body").position.y, 105.f, 1e-3f) << "setup 100 plus half of the 10 px rise";
  Run(0.25f);
  EXPECT_NEAR(Bone("body").position.y, 110.f, 1e-3f);
  Run(0.75f);
  EXPECT_NEAR(Bone("body").position.y, 105.f, 1e-3f) << "looped: 1.25 s is 0.25 s into the cycle";
  // The body is at 105 here, so the head's world height of 185 is 80 above it; only the body's
  // movement brings it there.
  EXPECT_NEAR(skeleton.BoneWorld(skeleton.FindBone("head")).ty, 185.f, 1e-3f) << "children follow";
}

TEST_F(AnimationStateTest, OneShotHoldsItsLastFrameAndCompletesOnce) {
  auto e = state.SetAnimation(0, "raise", false);
  int completes = 0;
  // Completion is counted twice over, by this entry's own callback and by the journal's state-wide
  // listener, and both must see exactly one. Two seconds run well past the 0.5 s animation, so a
  // repeated report would show.
  e->onComplete = [&](TrackEntry&) { ++completes; };
  Run(2.f);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(Bone("arm").rotation, 90.f, 1e-3f);
  EXPECT_TRUE(e->isComplete());
  EXPECT_EQ(state.CurrentAnimationName(0), "raise") << "a finished one-shot stays current";
  EXPECT_EQ(journal.Count("complete:raise"), 1);
  EXPECT_EQ(journal.Count("event:up"), 1) << "an event at the very end fires";
}

TEST_F(AnimationStateTest, LoopCompletesAtEveryCycleEndButOncePerLongStep) {
  state.SetAnimation(0, "idle", true);
  // With a 1 s cycle, 3.5 s pass the cycle ends at 1, 2 and 3 s, each in a step of its own.
  Run(3.5f, 0.1f);
  EXPECT_EQ(journal.Count("complete:idle"), 3);
  journal.Take();
  // This one step passes ten cycle ends, yet reports a single completion: the reports are limited
  // per update, not per cycle.
  state.Update(10.f);
  EXPECT_EQ(journal.Count("complete:idle"), 1);
}

TEST_F(AnimationStateTest, EventsFireOnceEachWhenCrossed) {
  auto e = state.SetAnimation(0, "signals", false);
  std::vector<AnimationEvent> seen;
  // The entry's own callback receives the full event, so the payload is checked here; the journal
  // below keeps only names, but shows their order among the other reports.
  e->onEvent = [&](TrackEntry& entry, const AnimationEvent& ev) {
    EXPECT_EQ(entry.trackIndex(), 0);
    seen.push_back(ev);
  };
  Run(3.f, 0.1f);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].name, "start") << "an event at 0 fires on the first update";
  EXPECT_EQ(seen[1].name, "middle");
  EXPECT_EQ(seen[1].intValue, 7);
  EXPECT_FLOAT_EQ(seen[1].floatValue, 2.5f);
  EXPECT_EQ(seen[1].stringValue, "half");
  EXPECT_EQ(seen[2].name, "end");
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start:signals", "event:start", "event:middle", "event:end",
                                                       "complete:signals"}))
      << "the end event comes before the completion";
}

TEST_F(AnimationStateTest, EventsFireAcrossALoopWrap) {
  state.SetAnimation(0, "idle", true);
  // Stops between the two events of the cycle: "early" at 0.05 s has been passed, "late" at 0.95 s
  // has not.
  state.Update(0.9f);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start:idle", "event:early"}));
  state.Update(0.2f);  // 0.9 -> 1.1: "late" at 0.95, the cycle end, then "early" at 1.05
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"event:late", "complete:idle", "event:early"}));
  state.Update(0.f);
  EXPECT_TRUE(journal.Take().empty()) << "a zero step crosses nothing";
}

TEST_F(AnimationStateTest, LongStepFiresEachEventOnce) {
  struct Case {
    bool loop;
    float step;
  } cases[] = {{true, 7.5f}, {false, 7.5f}, {true, 1.f}};
  // The cases share one track, so each SetAnimation replaces the entry of the case before. What
  // that reports is taken from the journal before the step, leaving only the step's own lines to
  // count.
  for (const Case& c : cases) {
    state.SetAnimation(0, c.loop ? "idle" : "raise", c.loop);
    journal.Take();
    state.Update(c.step);
    const auto lines = journal.Take();
    // The upper limit holds for the three names in both modes; the branches below then ask for
    // exactly one of those the chosen animation has. The 7.5 s loop passes "early" eight times, at
    // 0.05 up to 7.05 s, and still reports it once.
    for (const char* ev : {"event:early", "event:late", "event:up"}) {
      EXPECT_LE(std::count(lines.begin(), lines.end(), ev), 1) << ev << " loop=" << c.loop;
    }
    if (c.loop) {
      EXPECT_EQ(std::count(lines.begin(), lines.end(), "event:early"), 1);
      EXPECT_EQ(std::count(lines.begin(), lines.end(), "event:late"), 1);
    } else {
      EXPECT_EQ(std::count(lines.begin(), lines.end(), "event:up"), 1);
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("complete:"); }), 1);
  }
}

TEST_F(AnimationStateTest, QueuedEntryStartsAfterTheOneBeforeEndsPlusItsDelay) {
  state.SetAnimation(0, "raise", false);  // 0.5 s
  // The switch is due at 0.5 + 0.2 = 0.7 s. The two runs stop at 0.6 and 0.8 s, on either side of
  // it, which leaves 0.1 s for the new entry.
  auto next = state.AddAnimation(0, "idle", true, 0.2f);
  EXPECT_FLOAT_EQ(next->delay(), 0.2f);
  EXPECT_EQ(state.CurrentAnimationName(0), "raise");
  Run(0.6f, 0.05f);
  EXPECT_EQ(state.CurrentAnimationName(0), "raise") << "0.1 s still to wait";
  EXPECT_NEAR(Bone("arm").rotation, 90.f, 1e-3f) << "the finished one-shot holds meanwhile";
  Run(0.2f, 0.05f);
  EXPECT_EQ(state.CurrentAnimationName(0), "idle");
  EXPECT_NEAR(next->trackTime(), 0.1f, 1e-4f) << "the time past the switch counts for the new entry";
  // "early" is already listed because the 0.1 s carried over the switch passes its time of 0.05 s.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start:raise", "event:up", "complete:raise", "end:raise",
                                                       "start:idle", "event:early"}));
}

TEST_F(AnimationStateTest, QueueAfterALoopWaitsForTheCycleEndAndChainsInOneStep) {
  state.SetAnimation(0, "idle", true);
  state.Update(0.3f);
  // Without a delay the entry waits for the end of the running cycle, at 1 s. The updates reach
  // 0.9 and then 1.1 s, so "raise" has played 0.1 s when the long step begins.
  state.AddAnimation(0, "raise", false);
  state.AddAnimation(0, "blank", false, 0.1f);  // after raise: 0.5 + 0.1
  state.Update(0.6f);
  EXPECT_EQ(state.CurrentAnimationName(0), "idle") << "0.9 s into a 1 s cycle";
  state.Update(0.2f);
  EXPECT_EQ(state.CurrentAnimationName(0), "raise");
  journal.Take();
  state.Update(5.f);  // through raise (0.4 s left) and the 0.1 s gap into blank, past its end
  EXPECT_EQ(state.CurrentAnimationName(0), "blank");
  // The time left after one switch goes on into the next entry: 5 - 0.4 - 0.1 = 4.5 s reach
  // "blank", more than its 0.3 s, so its start and completion fall in the same update.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"event:up", "complete:raise", "end:raise", "start:blank",
                                                       "complete:blank"}));
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackWaitsItsDelayShowingNothing) {
  auto e = state.AddAnimation(1, "raise", false, 0.5f);
  // An entry added to an empty track becomes the current one at once, so its name is reported
  // while it is still waiting out its delay.
  EXPECT_EQ(state.CurrentAnimationName(1), "raise");
  Run(0.4f, 0.1f);
  EXPECT_FLOAT_EQ(Bone("arm").rotation, 0.f) << "not started yet: the pose below shows";
  EXPECT_FLOAT_EQ(e->trackTime(), 0.f);
  Run(0.35f, 0.05f);  // 0.75 s: 0.25 s played
  // A quarter of a second is half of the 0.5 s turn to 90 degrees.
  EXPECT_NEAR(Bone("arm").rotation, 45.f, 0.5f);
}

TEST_F(AnimationStateTest, SetAnimationDropsTheQueue) {
  state.SetAnimation(0, "raise", false);
  auto dropped = state.AddAnimation(0, "idle", true);
  bool started = false;
  dropped->onStart = [&](TrackEntry&) { started = true; };
  state.SetAnimation(0, "talk", true);
  // Had the queue survived, "idle" would have started after the 0.5 s of "raise", well within this
  // run.
  Run(2.f);
  EXPECT_EQ(state.CurrentAnimationName(0), "talk");
  EXPECT_FALSE(started);
  // A queued entry that is dropped counts as ended although it never started, so code holding on
  // to it can tell that it will not play.
  EXPECT_TRUE(dropped->hasEnded());
}

TEST_F(AnimationStateTest, MixBlendsThePosesOverTheMixDuration) {
  state.SetAnimation(0, "left", true);
  state.Update(0.1f);
  EXPECT_NEAR(Bone("body").position.x, -100.f, 1e-3f);
  auto right = state.SetAnimation(0, "right", true);
  EXPECT_FLOAT_EQ(right->mixDuration, 1.f) << "from the skeleton's mix table";
  ASSERT_NE(right->mixingFrom(), nullptr);
  // The mix runs linearly from -100 to 100 over 1 s. At 0.5 s the weights are equal and give 0; at
  // 0.75 s the sum is -25 + 75 = 50; the last update goes beyond 1 s and leaves the new pose
  // alone.
  state.Update(0.5f);
  EXPECT_NEAR(Bone("body").position.x, 0.f, 1e-3f) << "halfway through the mix";
  state.Update(0.25f);
  EXPECT_NEAR(Bone("body").position.x, 50.f, 1e-3f);
  state.Update(0.5f);
  EXPECT_NEAR(Bone("body").position.x, 100.f, 1e-3f);
  EXPECT_EQ(right->mixingFrom(), nullptr) << "the old entry is let go after the mix";
}

TEST_F(AnimationStateTest, MixDurationCanBeSetPerEntry) {
  state.SetAnimation(0, "left", true);
  state.Update(0.1f);
  // The duration may still be changed after SetAnimation returns, before the next update. With 0
  // there is no blend, so even a 0.01 s step shows the new pose in full.
  state.SetAnimation(0, "right", true)->mixDuration = 0;
  state.Update(0.01f);
  EXPECT_NEAR(Bone("body").position.x, 100.f, 1e-3f);
}

TEST_F(AnimationStateTest, MixOutOfABoneTheNewAnimationDoesNotKeyReturnsItToThePoseBelow) {
  state.SetAnimation(0, "raise", false);
  state.Update(0.5f);
  auto talk = state.SetAnimation(0, "talk", true);
  talk->mixDuration = 0.4f;
  state.Update(0.1f);
  // "talk" has no key for the arm, so the old 90 degrees fade towards the setup rotation of 0 as
  // the 0.4 s mix proceeds: a quarter through leaves 67.5, half leaves 45, the end leaves 0.
  EXPECT_NEAR(Bone("arm").rotation, 67.5f, 1e-3f);
  EXPECT_EQ(Attachment("mouth"), "mouth-open") << "attachments switch at once";
  state.Update(0.1f);
  EXPECT_NEAR(Bone("arm").rotation, 45.f, 1e-3f);
  state.Update(0.2f);
  EXPECT_NEAR(Bone("arm").rotation, 0.f, 1e-3f);
}

TEST_F(AnimationStateTest, EmptyAnimationFadesTheTrackOutThenEmptiesIt) {
  state.SetAnimation(0, "left", true);
  state.SetAnimation(1, "right", true);
  state.Update(0.1f);
  EXPECT_NEAR(Bone("body").position.x, 100.f, 1e-3f) << "the higher track wins";
  state.SetEmptyAnimation(1, 0.5f);
  // The name is empty as soon as the fade begins, although the old pose still shows in part until
  // the fade is over.
  EXPECT_EQ(state.CurrentAnimationName(1), "");
  state.Update(0.25f);
  EXPECT_NEAR(Bone("body").position.x, 0.f, 1e-3f) << "halfway back to track 0's -100";
  // This brings the fade to 0.55 s, past its 0.5 s. Only then is the track emptied and GetCurrent
  // null.
  state.Update(0.3f);
  EXPECT_NEAR(Bone("body").position.x, -100.f, 1e-3f);
  EXPECT_EQ(state.GetCurrent(1), nullptr);
  // Count compares whole lines, so this matches only a completion reported under an empty name.
  EXPECT_EQ(journal.Count("complete:"), 0) << "empty animations report no completion";
}

TEST_F(AnimationStateTest, HigherTracksOverrideOnlyWhatTheyKey) {
  state.SetAnimation(0, "idle", true);
  state.SetAnimation(1, "raise", false);
  // At 0.5 s "idle" has the body at the top of its rise and "raise" has turned the arm fully. The
  // two key different bones, so both results must show together.
  state.Update(0.5f);
  EXPECT_NEAR(Bone("body").position.y, 110.f, 1e-3f);
  EXPECT_NEAR(Bone("arm").rotation, 90.f, 1e-3f);
}

TEST_F(AnimationStateTest, TimeScalesOfStateAndTrackMultiply) {
  struct Case {
    // Track time is the step times both scales: 0.2 s at 2 and 0.5 gives 0.2 x 2 x 0.5 = 0.2 s. A
    // scale of 0 stops time.
    float global, track, seconds, expectedTime;
  } cases[] = {{1, 1, 0.2f, 0.2f}, {2, 1, 0.2f, 0.4f}, {1, 0.5f, 0.2f, 0.1f}, {2, 0.5f, 0.2f, 0.2f}, {0, 1, 0.2f, 0}};
  for (const Case& c : cases) {
    state.timeScale = c.global;
    // Each case sets a new entry, so its track time begins at 0 again and the cases do not add up.
    auto e = state.SetAnimation(0, "raise", false);
    e->timeScale = c.track;
    state.Update(c.seconds);
    EXPECT_NEAR(e->trackTime(), c.expectedTime, 1e-5f) << c.global << " x " << c.track;
  }
}

TEST_F(AnimationStateTest, SetTrackTimeJumpsWithoutFiring) {
  auto e = state.SetAnimation(0, "signals", false);
  // The jump passes the events of "signals" and its completion. None of them is reported, neither
  // at once nor by the update that follows.
  e->SetTrackTime(e->duration());
  state.Update(0.1f);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start:signals"}));
  e = state.SetAnimation(0, "raise", false);
  e->SetTrackTime(e->duration());
  // There is no Update after this jump, so the pose has to come from the track time at the moment
  // of applying.
  EXPECT_NEAR(Bone("arm").rotation, 90.f, 1e-3f) << "shown at its last frame";
}

TEST_F(AnimationStateTest, SlotTimelinesSwitchAttachmentsAndColours) {
  state.SetAnimation(0, "talk", true);
  state.Update(0.1f);
  EXPECT_EQ(Attachment("mouth"), "mouth-open");
  state.Update(0.2f);
  EXPECT_EQ(Attachment("mouth"), "mouth-closed");
  state.SetAnimation(1, "fade", false);
  state.Update(0.25f);
  state.Apply(skeleton);
  // After 0.25 s of "fade" the body has lost 0.25 of its alpha and the mouth 0.125: each slot
  // follows its own timeline.
  EXPECT_NEAR(skeleton.slots[skeleton.FindSlot("body")].color.a, 0.75f, 1e-4f);
  EXPECT_NEAR(skeleton.slots[skeleton.FindSlot("mouth")].color.a, 0.875f, 1e-4f) << "an alpha timeline";
}

TEST_F(AnimationStateTest, AttachmentSetFromCodeHoldsUnderAnimationsThatDoNotKeyIt) {
  // Set on the skeleton itself, past the animation state, so each later Apply has to leave it in
  // place unless a playing animation keys the slot.
  skeleton.SetAttachment("badge", "1_lock");
  state.SetAnimation(0, "idle", true);
  state.Update(0.3f);
  EXPECT_EQ(Attachment("badge"), "1_lock");
  state.SetAnimation(1, "hide-badge", false);
  state.Update(0.1f);
  EXPECT_EQ(Attachment("badge"), "") << "a keyed slot follows its animation";
  // Once the keying animation is gone the attachment set from code comes back without being set
  // again, so hiding it must not have overwritten it.
  state.ClearTrack(1);
  EXPECT_EQ(Attachment("badge"), "1_lock");
}

TEST_F(AnimationStateTest, CompletionCallbackMayChainTheNextAnimation) {
  // The random-idle pattern: each one-shot, on completing, sets the next with a start delay.
  int played = 0;
  // A std::function, so that the body can call itself by name. The callbacks refer to `next` and
  // `played` by reference, which means both must live for as long as the state is updated.
  std::function<void()> next = [&] {
    auto e = state.AddAnimation(0, "raise", false, 0.25f);
    e->mixDuration = 0;
    e->onComplete = [&](TrackEntry&) {
      ++played;
      next();
    };
  };
  next();
  // A round lasts 0.75 s, so completions fall at 0.75, 1.5 and 2.25 s; the fourth would come at 3
  // s, just after this run.
  Run(2.9f, 0.05f);  // each round: 0.25 s wait + 0.5 s
  EXPECT_EQ(played, 3);
  EXPECT_EQ(journal.Count("complete:raise"), 3);
}

TEST_F(AnimationStateTest, ReplacingFromACallbackDropsWhatTheOldEntryStillHadToReport) {
  state.SetAnimation(0, "idle", true);
  state.Update(0.9f);
  // The journal's listener was registered first, so "complete:idle" is written before this one
  // replaces the animation and causes the end and start lines.
  state.AddCompleteListener([&](TrackEntry& e) {
    if (e.animationName() == "idle") state.SetAnimation(0, "raise", false);
  });
  journal.Take();
  state.Update(0.2f);  // late, complete (-> raise), and "early" of the next cycle is dropped
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"event:late", "complete:idle", "end:idle", "start:raise"}));
}

TEST_F(AnimationStateTest, ListenersCanBeRemovedEvenWhileBeingCalled) {
  int calls = 0;
  // The id exists only after the listener has been added, so the lambda takes the variable by
  // reference and reads it when called.
  AnimationState::ListenerId id = 0;
  id = state.AddCompleteListener([&](TrackEntry&) {
    ++calls;
    state.RemoveListener(id);
  });
  state.SetAnimation(0, "idle", true);
  // Three seconds contain several cycle ends, so a count of 1 shows that the removal took effect
  // after the first call.
  Run(3.f, 0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimationStateTest, UnknownAnimationIsLoggedOnceAndCompletesSoWaitersGoOn) {
  eng::log::Capture log;
  auto e = state.SetAnimation(0, "dance", false);
  // The same unknown name a second time adds no further warning.
  state.SetAnimation(0, "dance", false);
  EXPECT_TRUE(e->isMissing());
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 1);
  EXPECT_TRUE(log.Contains("no animation \"dance\""));
  EXPECT_EQ(state.CurrentAnimationName(0), "dance");
  EXPECT_TRUE(state.HasMissingAnimation());
  journal.Take();
  state.Update(0.1f);
  // The completion comes with the first update; this second one must not report it again.
  state.Update(0.1f);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"complete:dance"}));
  state.SetAnimation(1, "spin", true);
  Run(1.f);
  EXPECT_EQ(journal.Count("complete:spin"), 1) << "a zero-length loop completes once, not every frame";
}

TEST_F(AnimationStateTest, SevenTracksRunSideBySideWithZeroMixEventsAndCompletions) {
  // A figure the way the busiest rooms drive one: an idle, a talk, a prop and four one-shots,
  // each on its own track, shown at once (no blend), the events and ends steering what follows.
  const char* anims[] = {"idle", "talk", "left", "blank", "hide-badge", "raise", "signals"};
  for (int track = 0; track < 7; ++track) {
    // Only the first two tracks loop. The others play once, which lets their completions and last
    // frames be checked side by side.
    eng::TrackEntryPtr e = state.SetAnimation(track, anims[track], track < 2);
    e->mixDuration = 0;
  }
  std::vector<std::string> seen;
  bool chained = false;
  state.GetCurrent(6)->onEvent = [&](TrackEntry&, const AnimationEvent& ev) { seen.push_back(ev.name); };
  // "raise" ends at 0.5 s, inside the first run, so its track is given a new animation from within
  // its own completion while the other six keep playing.
  state.GetCurrent(5)->onComplete = [&](TrackEntry&) {
    chained = true;
    state.SetAnimation(5, "right", false)->mixDuration = 0;
  };
  EXPECT_EQ(state.TrackCount(), 7);
  for (int track = 0; track < 7; ++track) EXPECT_EQ(state.CurrentAnimationName(track), anims[track]);
  // The track had no earlier entry, so there is nothing to mix from.
  EXPECT_EQ(state.GetCurrent(3)->mixingFrom(), nullptr);
  Run(0.6f);
  EXPECT_TRUE(chained);
  EXPECT_EQ(state.CurrentAnimationName(5), "right");
  // At 0.6 s "end" is still ahead; it falls before 1.1 s, where the second run stops.
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "middle"}));
  Run(0.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "middle", "end"}));
  // The looping ones go on; the one-shots hold their last frame.
  EXPECT_EQ(state.CurrentAnimationName(0), "idle");
  EXPECT_EQ(state.CurrentAnimationName(1), "talk");
  EXPECT_TRUE(state.GetCurrent(3)->isComplete());
}

TEST_F(AnimationStateTest, ARandomLoopIsAOneShotQueuedAgainFromItsCompletionWithADelay) {
  // The thunder's way: "lightnings" after a delay, and on its end queued again.
  int completions = 0;
  std::function<void()> again = [&] {
    eng::TrackEntryPtr e = state.AddAnimation(3, "blank", false, 0.5f);
    // Queues the next round from inside the completion. The finished entry is still current then,
    // so the new delay counts from its end.
    e->onComplete = [&](TrackEntry&) {
      ++completions;
      again();
    };
  };
  again();
  Run(0.4f);
  EXPECT_GT(state.GetCurrent(3)->delay(), 0.f) << "it waits, showing nothing";
  EXPECT_EQ(completions, 0);
  // Reaches 0.9 s, just past the first completion at 0.5 + 0.3 = 0.8 s.
  Run(0.5f);
  EXPECT_EQ(completions, 1);
  // Each round is the 0.5 s wait and the 0.3 s shot.
  Run(2.5f);
  // By now 3.4 s have passed: completions fall at 0.8, 1.6, 2.4 and 3.2 s, and a fifth would need
  // 4 s.
  EXPECT_EQ(completions, 4);
}

TEST(AnimationStateNoData, EverythingIsSafeWithoutASkeleton) {
  // Built without skeleton data, so there is no animation to find under a name. The calls below
  // must still go through in their usual order.
  AnimationState state;
  eng::log::Capture log;
  state.SetAnimation(0, "idle", true);
  state.AddAnimation(0, "walk", false, 1);
  state.Update(5.f);
  state.SetEmptyAnimation(0, 0.2f);
  state.Update(1.f);
  EXPECT_EQ(state.CurrentAnimationName(0), "");
  state.ClearTracks();
  // Unlike the unknown "dance" on a loaded figure, names asked of a state without data bring no
  // warning.
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << "the figure's own load failure says it";
}

}  // namespace
