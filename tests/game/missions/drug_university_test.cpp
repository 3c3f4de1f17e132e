// The Drug university rooms: the smoke for every state of window, vent and towel, the window's
// step taken off and put back, the three seals in any order killing the joint once behind the
// time-passed panel, the room rebuilt after a visit, and the student's one trade on the lawn.
#include <functional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/hud/hud.h"
#include "game/missions/drug/drug_joint_exterior_manager.h"
#include "game/missions/drug/drug_joint_room_manager.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/drug_test_fixture.h"

namespace {

using game::DrugJointExteriorManager;
using game::DrugJointRoomManager;
using game::SmokeLevel;

// Boots straight into the joint's room and drives it through its manager: the helpers each seal
// one opening, and the tests read back stored flags, progress steps, the last shout and the live
// scene. A room takes its state from the store when it loads, so a test either plays the steps out
// or sets flags first and loads again.
class DrugUniversityTest : public drugtest::DrugTest {
 protected:
  const char* FirstScene() const override { return "DrugJointRoom"; }
  // Looked up at each call and not kept, because a Load builds the room again and an old pointer
  // would not belong to the new one.
  DrugJointRoomManager* JointRoom() { return Room<DrugJointRoomManager>("DrugJointRoomManager"); }
  DrugJointExteriorManager* Lawn() { return Room<DrugJointExteriorManager>("DrugJointExteriorManager"); }
  // Every skeleton of a smoke layer at that alpha.
  bool LayerAt(eng::GameObject* layer, float alpha) {
    if (!layer) return false;
    bool all = true;
    int seen = 0;
    // A std::function so that the lambda can call itself. It starts from the layer's children, so
    // a skeleton on the layer object itself is not counted.
    std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
      for (const auto& c : o.children()) {
        if (auto* s = c->GetComponent<eng::SkeletonAnimation>()) {
          ++seen;
          // Exact equality, so a layer caught mid-fade fails; callers wait out the fade before
          // they ask.
          all = all && s->alpha() == alpha;
        }
        walk(*c);
      }
    };
    walk(*layer);
    // Without the count, a layer with no skeletons below it would pass for alpha 0 and alpha 1
    // alike.
    return seen > 0 && all;
  }
  // Compares the live room with a level: the emitter's rate must match exactly and the three
  // layers must stand at alpha 1 or 0. For {2, true, false, false} that is rate 2, smokeLow at 1,
  // smokeMed and smokeHigh at 0.
  bool SmokeShows(const SmokeLevel& level) {
    DrugJointRoomManager* r = JointRoom();
    return r->smoke && r->smoke->emissionRate == level.emissionRate && LayerAt(r->smokeLow, level.low ? 1.f : 0.f) &&
           LayerAt(r->smokeMed, level.med ? 1.f : 0.f) && LayerAt(r->smokeHigh, level.high ? 1.f : 0.f);
  }

 public:
  // Lays the wet towel at the door, as the player would.
  void LayTowel() {
    Hold("TowellWet");
    Use(*JointRoom(), "TowellWet", "RoomDoor");
  }
  void ClogVent() {
    Hold("NylonTape");
    Use(*JointRoom(), "NylonTape", "Ventilation");
  }
  // ClickWindow toggles, so this closes the window only if it is open now. The wait lets the fade
  // end, since a tap during it is ignored and the smoke has not settled yet.
  void CloseWindow() {
    JointRoom()->ClickWindow();
    Seconds(0.6f);
  }
  // A missing joint counts as not alive, the same as one switched off.
  bool JointAlive() {
    eng::GameObject* j = JointRoom()->joint ? &JointRoom()->joint->gameObject() : nullptr;
    return j && j->activeSelf();
  }
  // Steps at most 30 * 12 = 360 frames, so a panel that stays up cannot hang the run; it returns
  // without failing and leaves the verdict to the checks that follow.
  void UntilNoTimePassed() {
    for (int i = 0; i < 30 * 12 && game::HUD::Instance()->IsShowingTimePassed(); ++i) Frames(1);
  }
};

TEST_F(DrugUniversityTest, SmokeForEveryStateOfTheSeals) {
  struct Case {
    bool windowOpen, vent, towel;
    SmokeLevel level;
  };
  // The level depends on how many openings are sealed, not on which: none gives rate 5, one gives
  // 2, two or three give 0.5, and each seal adds a layer. The first column is windowOpen, so true
  // there means unsealed: {true, true, true} has two seals and shows low and med.
  const Case cases[] = {
      {true, false, false, {5, false, false, false}},  {false, false, false, {2, true, false, false}},
      {true, true, false, {2, true, false, false}},    {true, false, true, {2, true, false, false}},
      {false, true, false, {0.5f, true, true, false}}, {false, false, true, {0.5f, true, true, false}},
      {true, true, true, {0.5f, true, true, false}},   {false, true, true, {0.5f, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.windowOpen << c.vent << c.towel);
    EXPECT_EQ(DrugJointRoomManager::SmokeFor(c.windowOpen, c.vent, c.towel), c.level);
    if (!c.windowOpen && c.vent && c.towel) continue;  // that one kills the joint: below
    SetFlag("WindowOpen", c.windowOpen);
    SetFlag("VentilationClogged", c.vent);
    SetFlag("TowelUsed", c.towel);
    // The flags go in before the load, because the rebuilt room takes its smoke from them.
    Load("DrugJointRoom");
    EXPECT_TRUE(SmokeShows(c.level)) << "the room, rebuilt";
  }
}

TEST_F(DrugUniversityTest, AFreshRoomHasTheWindowOpenAndNoRoomSmoke) {
  // Nothing is stored yet, so this is the level for no seals: an unset window counts as open.
  EXPECT_TRUE(SmokeShows({5, false, false, false}));
  EXPECT_TRUE(JointAlive());
  EXPECT_FALSE(FindObjectNamed("Window")->activeSelf()) << "the closed-window hotspot is off";
}

TEST_F(DrugUniversityTest, ReopeningTheWindowTakesItsStepOffAgain) {
  CloseWindow();
  // The default passed is true, so false here can only come from a stored value. After the
  // reopening, the same call would read true whether the key is stored or absent.
  EXPECT_FALSE(game::Tools::GetPrefBool("WindowOpen", true));
  EXPECT_TRUE(HasStep("WindowOpen"));
  EXPECT_EQ(LastShout(), "window.close.soffocation");
  EXPECT_TRUE(SmokeShows({2, true, false, false}));
  JointRoom()->ClickWindow();
  Seconds(0.6f);
  EXPECT_TRUE(game::Tools::GetPrefBool("WindowOpen", true));
  EXPECT_FALSE(HasStep("WindowOpen"));
  EXPECT_TRUE(SmokeShows({5, false, false, false}));
  // Closing once more shows that a step taken off the list can be added again.
  CloseWindow();
  EXPECT_TRUE(HasStep("WindowOpen"));
}

TEST_F(DrugUniversityTest, WindowTapsDuringItsFadeAreIgnored) {
  JointRoom()->ClickWindow();
  Frames(3);
  JointRoom()->ClickWindow();
  // One accepted tap leaves the window closed; had both counted, it would be open again.
  Seconds(0.6f);
  EXPECT_FALSE(game::Tools::GetPrefBool("WindowOpen", true)) << "the second tap came mid-fade";
}

TEST_F(DrugUniversityTest, TheSealsInAnyOrderKillTheJointOnce) {
  using Step = void (DrugUniversityTest::*)();
  struct Case {
    const char* order;
    Step a, b, c;
  };
  // Each seal comes last in one row, so each gets its turn as the one that kills the joint. These
  // pointers are formed through DrugUniversityTest inside a class derived from it, which C++
  // refuses for protected members, so the helpers have to be public.
  const Case cases[] = {
      {"window, vent, towel", &DrugUniversityTest::CloseWindow, &DrugUniversityTest::ClogVent, &DrugUniversityTest::LayTowel},
      {"towel, window, vent", &DrugUniversityTest::LayTowel, &DrugUniversityTest::CloseWindow, &DrugUniversityTest::ClogVent},
      {"vent, towel, window", &DrugUniversityTest::ClogVent, &DrugUniversityTest::LayTowel, &DrugUniversityTest::CloseWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // Wipes the previous row's seals and the dead joint before the load, so that each order starts
    // with no seals.
    game::Tools::DeleteAllMissionPrefs("Drug");
    Load("DrugJointRoom");
    (this->*c.a)();
    Dismiss();
    (this->*c.b)();
    Dismiss();
    Seconds(0.5f);  // the smoke's fade
    EXPECT_FALSE(Flag("JointSofocated"));
    EXPECT_TRUE(JointAlive());
    EXPECT_TRUE(SmokeShows({0.5f, true, true, false}));
    (this->*c.c)();
    // The flag is already stored while the time-passed panel shows. The dead joint and its shout
    // are checked after the panel has gone.
    EXPECT_TRUE(Flag("JointSofocated"));
    EXPECT_TRUE(game::HUD::Instance()->IsShowingTimePassed());
    UntilNoTimePassed();
    EXPECT_FALSE(JointAlive());
    EXPECT_EQ(LastShout(), "comment.joint.dead");
    // The search also finds inactive objects, so being found proves nothing about being shown;
    // activeSelf and the alpha of 1 do that.
    eng::GameObject* dead = FindObjectNamed("JointDead");
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->activeSelf());
    EXPECT_FLOAT_EQ(dead->GetComponent<eng::SpriteRenderer>()->color.a, 1);
    Dismiss();
    JointRoom()->ClickWindow();
    EXPECT_EQ(LastShout(), "hit.window.joint.dead");
    EXPECT_FALSE(game::Tools::GetPrefBool("WindowOpen", true)) << "the window no longer moves";
    Dismiss();
    JointRoom()->ClickJoint();
    EXPECT_EQ(LastShout(), "hit.joint.dead");
  }
}

TEST_F(DrugUniversityTest, ASecondVisitShowsTheDeadJointAndTheSeals) {
  SetFlag("WindowOpen", false);
  SetFlag("VentilationClogged");
  SetFlag("TowelUsed");
  // This flag outranks the three seals: by themselves they would call for all the smoke layers,
  // but with the joint dead the smoke is off.
  SetFlag("JointSofocated");
  Load("DrugJointRoom");
  EXPECT_FALSE(JointAlive());
  EXPECT_FALSE(FindObjectNamed("Smoke")->activeSelf());
  EXPECT_FALSE(JointRoom()->paper1->gameObject().activeSelf()) << "no draught with the vent sealed";
  EXPECT_TRUE(FindObjectNamed("JointDead")->activeSelf());
  EXPECT_FALSE(FindObjectNamed("SmokeHigh")->activeSelf());
}

TEST_F(DrugUniversityTest, ItemsTakenStayTakenAndWrongOnesOnlyComment) {
  JointRoom()->PickupRecorder();
  // Gives the pickup time to finish before the inventory is read.
  Seconds(3.5f);
  EXPECT_TRUE(Holds("Recorder"));
  Load("DrugJointRoom");
  EXPECT_FALSE(FindObjectNamed("Recorder")->activeSelf());
  struct Case {
    const char* item;
    const char* object;
    const char* shout;
  };
  // The pairing matters, not just the item: TowellWet works on RoomDoor but draws only a comment
  // on Ventilation, and the dry Towell is refused at the same door.
  const Case cases[] = {
      {"Towell", "RoomDoor", "towel.should.be.wet"},
      {"Towell", "Joint", "use.towell.on.joint"},
      {"Waters", "Joint", "use.waters.on.joint"},
      {"Nylon", "Ventilation", "use.nylon.on.ventilation"},
      {"Tape", "Ventilation", "use.tape.on.ventilation"},
      {"AluminumFoil", "Ventilation", "use.foil.on.ventilation"},
      {"TowellWet", "Ventilation", "use.towell.on.ventilation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Hold(c.item);
    Use(*JointRoom(), c.item, c.object);
    EXPECT_EQ(LastShout(), c.shout);
    EXPECT_TRUE(Holds(c.item)) << "nothing is used up";
    Dismiss();
  }
  CloseWindow();  // the closed window's hotspot takes items
  Dismiss();
  Hold("MosquitoNet");
  Use(*JointRoom(), "MosquitoNet", "Window");
  EXPECT_EQ(LastShout(), "use.net.on.window.room");
  EXPECT_TRUE(Holds("MosquitoNet"));
}

TEST_F(DrugUniversityTest, TheStudentTradesOnceAndAQuitMidTalkKeepsTheBirdSong) {
  Load("DrugJointExterior");
  Hold("CasetteBird");
  Use(*Lawn(), "CasetteBird", "Student");
  EXPECT_EQ(LastDialog(), "university.man.give.bird.music");
  EXPECT_TRUE(Holds("CasetteBird")) << "until the talk ends";
  Load("DrugJointExterior");  // the game left mid-talk
  EXPECT_TRUE(Holds("CasetteBird"));
  EXPECT_FALSE(Flag("GaveBirdsMusic"));
  // No second Hold here: the cassette used is the one that survived the reload.
  Use(*Lawn(), "CasetteBird", "Student");
  // Called by hand in place of the talk's last line. The swap of cassettes happens here and not in
  // Use, which is why leaving mid-talk costs nothing.
  Lawn()->ExitManBirdsMusic();
  Seconds(3.5f);
  EXPECT_FALSE(Holds("CasetteBird"));
  EXPECT_TRUE(Holds("CasetteMusicElectronic"));
  EXPECT_TRUE(HasStep("picked_item_CasetteMusicElectronic"));
  Lawn()->ExitManBirdsMusic();  // a replayed last line
  // One item in all: the bird cassette went, the electronic one came, and the repeated call added
  // no second copy.
  EXPECT_EQ(game::ItemsManager::GetItems().size(), 1u);
  Dismiss();
  Lawn()->ClickMan();
  EXPECT_EQ(LastShout(), "university.man.hit.with.birds");
}

TEST_F(DrugUniversityTest, TheStudentAnswersEveryCassette) {
  Load("DrugJointExterior");
  struct Case {
    const char* item;
    bool birdsInRecorder;
    const char* shout;
  };
  const Case cases[] = {
      {"Casette", false, "casette.empty"},
      {"Recorder", false, "does.not.work"},
      {"Recorder", true, "give.recorder.birds.student"},
      {"CasetteMusicElectronic", false, "use.music.electronic.on.student"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Written for every row, so the birds set for the third row do not carry over into the fourth.
    SetFlag("CasetteBirdsOn", c.birdsInRecorder);
    Hold(c.item);
    Use(*Lawn(), c.item, "Student");
    EXPECT_EQ(LastShout(), c.shout);
    Dismiss();
  }
  // Kept out of the table because this cassette starts a dialogue, read with LastDialog, and not a
  // shout.
  Hold("CasetteMusicRegular");
  Use(*Lawn(), "CasetteMusicRegular", "Student");
  EXPECT_EQ(LastDialog(), "university.man.give.chill.music");
}

}  // namespace
