// The talk hook: track 1 follows whether the opponent talks, frame by frame.
#include "tests/game/dialogue/presenter_fixture.h"

#include "engine/anim/skeleton_animation.h"
#include "game/dialogue/talk_animation.h"

namespace presentertest {
namespace {

class TalkHookTest : public PresenterTest {
 protected:
  eng::SkeletonAnimation& Character() {
    eng::GameObject& o = engine_->world().CreateObject("Mia");
    auto& s = o.AddComponent<eng::SkeletonAnimation>();
    s.skeleton = "Sample";
    s.animation = "static";
    s.Initialize();
    return s;
  }
  // One frame of a scene script that has the hook in its Update.
  void Frame(eng::SkeletonAnimation& s) {
    Frames(1);
    game::UpdateTalkAnimation(s, d);
  }
};

TEST_F(TalkHookTest, TrackOneTalksWhileTheOpponentTalks) {
  Make();
  eng::SkeletonAnimation& mia = Character();
  Frame(mia);
  EXPECT_EQ(mia.CurrentAnimationName(1), "");  // silence leaves an empty track alone

  d->ShowDialog("talk");  // the player's line first
  Frame(mia);
  EXPECT_EQ(mia.CurrentAnimationName(1), "");
  Step(1.6);
  game::UpdateTalkAnimation(mia, d);
  ASSERT_EQ(Text(), "Hi.");
  EXPECT_EQ(mia.CurrentAnimationName(1), "talk");
  EXPECT_TRUE(mia.state().GetCurrent(1)->loop);
  Frame(mia);
  EXPECT_EQ(mia.CurrentAnimationName(1), "talk");  // left as it is

  Step(1.5);  // the player's turn again
  game::UpdateTalkAnimation(mia, d);
  EXPECT_EQ(mia.CurrentAnimationName(1), "talk-stop");
  EXPECT_FALSE(mia.state().GetCurrent(1)->loop);
}

TEST_F(TalkHookTest, AMenuStopsTheTalking) {
  Make();
  eng::SkeletonAnimation& mia = Character();
  d->ShowOptions("menu");
  Choice(0).Choose();  // "Answer one." by Mia, then back to the menu
  Frame(mia);
  EXPECT_EQ(mia.CurrentAnimationName(1), "talk");
  Step(1.6);
  ASSERT_TRUE(d->ShowingOptions);
  EXPECT_TRUE(d->OpponentTalking);  // still the last speaker...
  game::UpdateTalkAnimation(mia, d);
  EXPECT_EQ(mia.CurrentAnimationName(1), "talk-stop");  // ...but the menu is up
}

TEST_F(TalkHookTest, TalkStopIsReplacedWhenTheOpponentTalksAgain) {
  Make();
  eng::SkeletonAnimation& mia = Character();
  game::UpdateTalkAnimation(mia, true);
  game::UpdateTalkAnimation(mia, false);
  EXPECT_EQ(mia.CurrentAnimationName(1), "talk-stop");
  game::UpdateTalkAnimation(mia, true);
  EXPECT_EQ(mia.CurrentAnimationName(1), "talk");
  // Another animation on track 1 is not the hook's business.
  mia.SetAnimation(1, "wave", false);
  game::UpdateTalkAnimation(mia, true);
  game::UpdateTalkAnimation(mia, false);
  EXPECT_EQ(mia.CurrentAnimationName(1), "wave");
  game::UpdateTalkAnimation(mia, nullptr);
  EXPECT_EQ(mia.CurrentAnimationName(1), "wave");
}

}  // namespace
}  // namespace presentertest
