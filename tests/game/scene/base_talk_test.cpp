// Shouts in the rooms' colour, first talks and option menus, leaving a room, the random idle
// animations of characters, and the vocabulary rooms restore themselves with.
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "game/state/tools_state.h"
#include "tests/game/scene/base_fixture.h"

namespace basetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

// Checks what a room offers its scripts: shouts, conversations, scene changes, idle animations and
// the calls used to restore its state. SetUp loads an OldLady room with an animated cat, a hidden
// lamp and a visible curtain, runs one frame so that start-up is finished, and then clears calls_.
// Tests call the room directly and read the result from calls_, the saved flags, the elements or
// the cat's animation events.
class BaseTalkTest : public BaseFixture {
 protected:
  void SetUp() override {
    BaseFixture::SetUp();
    Play("OldLady");
    LoadRoom("OldLadyHouseLiving",
             json::array({{{"name", "Cat"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "Idler"}}}}},
                          Obj("SceneElements", json::array({Sprite("LampOn", false), Sprite("Curtain")}))}));
    Frames(1);
    calls_.clear();
  }
  // Looks the cat up afresh on each call and does not check the result, so it needs the room from
  // SetUp to be loaded.
  eng::SkeletonAnimation* Cat() { return world().Find("Cat")->GetComponent<eng::SkeletonAnimation>(); }
};

// The two paths differ: a room shout carries the room's colour, a failed combination goes out as a
// plain shout.
TEST_F(BaseTalkTest, ShoutsInTheRoomsColour) {
  room()->Shout("hit.lamp");
  EXPECT_EQ(calls_, std::vector<std::string>{"RoomShout(hit.lamp,room colour,close,line time)"});
  calls_.clear();
  room()->CombinationFailed();
  EXPECT_EQ(calls_, std::vector<std::string>{"Shout(does.not.work)"});
}

// The first talk sets a flag made from the character's name, and the next one opens the options.
// Owl has its own flag, so its first talk is still a dialogue although Cat has already been spoken
// to.
TEST_F(BaseTalkTest, FirstTalkThenTheOptionMenu) {
  room()->TriggerCharacterConversation("Cat", "hit.cat", "cat.options");
  EXPECT_TRUE(Tools::GetPrefBool("CharacterTalkedCat"));
  room()->TriggerCharacterConversation("Cat", "hit.cat", "cat.options");
  room()->TriggerCharacterConversation("Owl", "hit.owl", "owl.options");
  const std::vector<std::string> said{"ShowDialog(hit.cat)", "ShowOptions(cat.options)", "ShowDialog(hit.owl)"};
  EXPECT_EQ(calls_, said);
}

// Both forms pass a time of 0.4; leaving out the sound results in None.
TEST_F(BaseTalkTest, LeavingUsesTheRoomCurtain) {
  room()->LoadScene("OldLadyDoors");
  room()->LoadScene("OldLadyHouseRoom", game::SoundFx::WoodDoorOpen);
  const std::vector<std::string> loads{"LoadScene(OldLadyDoors,0.4,None)",
                                       "LoadScene(OldLadyHouseRoom,0.4,WoodDoorOpen)"};
  EXPECT_EQ(calls_, loads);
}

TEST_F(BaseTalkTest, IdlesFollowEachOtherUntilReplaced) {
  std::vector<std::string> played;
  Cat()->state().AddStartListener([&](eng::TrackEntry& e) {
    if (e.trackIndex() == 0) played.push_back(e.animationName());
  });
  // The arguments are the number of idles, the one to play first and the longest delay. With a
  // delay of 0 they run back to back.
  room()->RunGenericIdleForced(Cat(), 3, 2, 0);
  Seconds(2.6f);  // five idles of 0.5 s
  ASSERT_GE(played.size(), 5u);
  EXPECT_EQ(played.front(), "idle-2") << "the forced one first";
  for (const auto& name : played) EXPECT_TRUE(name == "idle-1" || name == "idle-2" || name == "idle-3") << name;

  Cat()->SetAnimation(0, "sparks-1", true);
  // Cleared after the replacement, because starting sparks-1 on track 0 is itself recorded. From
  // here on, an idle that came back would show up.
  played.clear();
  Seconds(1.5f);
  EXPECT_EQ(played, std::vector<std::string>{}) << "replaced: no idle comes back";
}

TEST_F(BaseTalkTest, IdlesWaitARandomDelayUpToTheMaximum) {
  int completed = 0;
  Cat()->state().AddCompleteListener([&](eng::TrackEntry& e) { completed += e.trackIndex() == 0; });
  room()->RunGenericIdle(Cat(), 3, 1.f);
  Seconds(6.f);
  // Each idle takes 0.5 s after a delay of at most 1 s.
  EXPECT_GE(completed, 4);
  // A longest cycle is 1.5 s, so 6 s hold at least 4 idles. With no delay at all about 12 would
  // fit, so the limit of 11 shows that some waiting took place.
  EXPECT_LE(completed, 11);
}

// LampOn is built hidden and Curtain visible, so one flag has to change both, in opposite
// directions.
TEST_F(BaseTalkTest, RestoreVocabulary) {
  Tools::SetPrefBool("LampLit", true);
  room()->ShowElementIf("LampLit", "LampOn");
  room()->HideElementIf("LampLit", "Curtain");
  EXPECT_TRUE(room()->Element("LampOn")->activeSelf());
  EXPECT_FALSE(room()->Element("Curtain")->activeSelf());

  room()->SetFlagAndProgress("CurtainOpened");
  EXPECT_TRUE(Tools::GetPrefBool("CurtainOpened"));
  EXPECT_TRUE(Tools::ContainsProgressPref("CurtainOpened"));

  // The curtain is inactive at this point, and the zero alpha gives the fade a start.
  // FadeInElement must activate it at once and reach full alpha within 0.6 s.
  room()->Element("Curtain")->GetComponent<eng::Graphic>()->color.a = 0;
  room()->FadeInElement("Curtain");
  EXPECT_TRUE(room()->Element("Curtain")->activeSelf());
  Seconds(0.6f);
  EXPECT_EQ(room()->Element("Curtain")->GetComponent<eng::Graphic>()->color.a, 1.f);
}

TEST_F(BaseTalkTest, EnteringRecordsTheResumeKeysThenRestores) {
  // The first frame in SetUp has already restored the room, so the count is compared with its
  // value before the call.
  const int before = room()->restores;
  room()->EnterRoom({"LastSceneHouse"});
  EXPECT_EQ(room()->restores, before + 1);
  EXPECT_EQ(Tools::GetPrefString("LastScenePlayedGlobalOldLady", ""), "OldLadyHouseLiving");
  EXPECT_EQ(Tools::GetPrefString("LastSceneHouse", ""), "OldLadyHouseLiving");
  EXPECT_EQ(Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "OldLadyHouseLiving");
}

}  // namespace
}  // namespace basetest
