// The Drug office rooms: the leaves that blow in (never more than eight, never the last leaf,
// and no endless draw with few leaves), the janitor who leaves once the net is up and thanks
// again when his talk was cut short, the service room, the clogged and unclogged vacuum on the
// cocaine, the bird recorded only with a blank cassette, and the fan's loop.
#include <set>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/missions/drug/drug_cocaine_cleaning_manager.h"
#include "game/missions/drug/drug_cocaine_hallway_manager.h"
#include "game/missions/drug/drug_cocaine_office_manager.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/state/general.h"
#include "tests/game/missions/drug_test_fixture.h"

namespace {

using game::DrugCocaineCleaningManager;
using game::DrugCocaineHallwayManager;
using game::DrugCocaineOfficeManager;

// Each test starts in the hallway. A test of the office or the service room calls Load first and
// then asks for the manager again, because a manager belongs to the room it was found in. Progress
// lives in flags, so a test can either play a step through the manager or set the flag that the
// step would leave behind.
class DrugOfficeTest : public drugtest::DrugTest {
 protected:
  const char* FirstScene() const override { return "DrugCocaineHallway"; }
  DrugCocaineHallwayManager* Hallway() { return Room<DrugCocaineHallwayManager>("DrugCocaineHallwayManager"); }
  DrugCocaineOfficeManager* Office() { return Room<DrugCocaineOfficeManager>("DrugCocaineOfficeManager"); }
  // An object that cannot be found counts as not shown, so a false answer covers both a hidden
  // object and one the room does not have. A hidden parent hides its children here too.
  bool Shown(const char* name) {
    eng::GameObject* o = FindObjectNamed(name);
    return o && o->activeInHierarchy();
  }
  bool Locked() { return game::General::ActionsInactive; }
  // Steps one frame at a time while the time-passed screen is up, for at most 30 * 12 = 360
  // frames, so a screen that never ends makes a later expectation fail instead of hanging the run.
  // With no screen up it returns at once.
  void UntilNoTimePassed() {
    for (int i = 0; i < 30 * 12 && game::HUD::Instance()->IsShowingTimePassed(); ++i) Frames(1);
  }
  // Goes through the room's own item handling, so the flag, the step and the janitor's talk come
  // from the game code and are not set by hand.
  void NetTheWindow() {
    Hold("MosquitoNet");
    Use(*Hallway(), "MosquitoNet", "Window");
  }
};

TEST_F(DrugOfficeTest, AVisitBlowsAtMostEightDifferentLeavesNeverTheLast) {
  DrugCocaineHallwayManager* hallway = Hallway();
  // The last leaf is never drawn, so eight different leaves need a list of nine.
  ASSERT_GE(hallway->leaves.size(), 9u) << "the room needs nine leaves";
  // The room blows leaves by itself, so names may already be marked as used before the first draw.
  hallway->namesUsed.clear();
  std::set<std::string> drawn;
  for (int i = 0; i < 8; ++i) {
    eng::SkeletonAnimation* leaf = hallway->GetLeaf();
    ASSERT_NE(leaf, nullptr) << "draw " << i;
    EXPECT_NE(leaf, hallway->leaves.back());
    // The set swallows repeats: eight draws give a size of 8 only if all eight leaves differ.
    drawn.insert(leaf->gameObject().name);
  }
  EXPECT_EQ(drawn.size(), 8u);
  EXPECT_EQ(hallway->GetLeaf(), nullptr) << "the ninth draw";
}

TEST_F(DrugOfficeTest, FewLeavesEndTheDrawsInsteadOfLoopingForEver) {
  DrugCocaineHallwayManager* hallway = Hallway();
  // A copy, because the cases below overwrite the manager's own list and each must cut its part
  // from the full one.
  const std::vector<eng::SkeletonAnimation*> all = hallway->leaves;
  struct Case {
    size_t leaves;
    int draws;  // how many leaves blow before there are none
  };
  // The last leaf stays out, so n leaves give n - 1 draws: 5 leaves give 4 and 9 give 8. An empty
  // list and a single leaf both give none.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {9, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaves);
    // Takes the first leaves of the full list. The last one of this shorter list is now the leaf
    // that may not be drawn.
    hallway->leaves.assign(all.begin(), all.begin() + static_cast<long>(c.leaves));
    // Without this the names drawn in the case before would still count as used, and the five-leaf
    // case would come up short.
    hallway->namesUsed.clear();
    // The count may run to 11 before the loop gives up, so draws that do not run out show as a
    // wrong number.
    int draws = 0;
    while (hallway->GetLeaf() && draws <= 10) ++draws;
    EXPECT_EQ(draws, c.draws);
  }
}

TEST_F(DrugOfficeTest, LeavesBlowInOnTheirOwnWhileTheJanitorSweeps) {
  Seconds(12);
  int blown = 0;
  // Adds 1 for a leaf whose track 0 holds the wind animation, so a leaf counts once however often
  // it has blown. The bounds below are a range, which leaves the exact timing of the gusts open.
  for (eng::SkeletonAnimation* leaf : Hallway()->leaves) blown += leaf->CurrentAnimationName(0) == "wind";
  EXPECT_GE(blown, 2);
  EXPECT_LE(blown, 6);
}

TEST_F(DrugOfficeTest, TheJanitorGuardsTheServiceRoomUntilTheNetIsUp) {
  Hallway()->ClickServiceRoomDoor();
  EXPECT_EQ(LastShout(), "janitor.right.there");
  Dismiss();
  Hallway()->ClickJanitor();
  EXPECT_EQ(LastDialog(), "hit.janitor");
  Dismiss();

  NetTheWindow();
  EXPECT_TRUE(Flag("MosquitoNetUsed"));
  EXPECT_TRUE(HasStep("MosquitoNetUsed"));
  EXPECT_FALSE(Holds("MosquitoNet"));
  EXPECT_EQ(LastDialog(), "janitor.window.locked");
  // The net is not expected in the window at once; the flag and the step above are there before it
  // shows.
  Seconds(0.6f);
  EXPECT_TRUE(Shown("MosquitoNet"));

  // The thanking talk's last line: the janitor is gone at once in the store, and from the room
  // when the screen is black.
  Hallway()->ExitJanitorThanking();
  EXPECT_TRUE(Flag("JanitorLeft"));
  EXPECT_TRUE(Flag("LeavesCleaned"));
  EXPECT_TRUE(game::HUD::Instance()->IsShowingTimePassed());
  UntilNoTimePassed();
  // Two more frames after the screen has gone let the room finish its changes and make its remark.
  Frames(2);
  EXPECT_FALSE(Shown("Janitor"));
  EXPECT_FALSE(Shown("Sign"));
  EXPECT_FALSE(Shown("Leaves"));
  EXPECT_EQ(LastShout(), "comment.janitor.leaving");
  // Zero means that no leaf spawning is scheduled any more.
  EXPECT_EQ(Hallway()->spawnLeaves, 0u);

  // The same door that brought a shout at the start of the test now leads on. The wait covers the
  // change of scene.
  Hallway()->ClickServiceRoomDoor();
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "DrugCocaineCleaning");
}

TEST_F(DrugOfficeTest, ACutShortThankYouIsOfferedAgainByTappingTheJanitor) {
  // Using the net stores MosquitoNetUsed at once, while JanitorLeft comes with the end of the
  // talk. Dropping the talk therefore leaves the first flag without the second, and the reloaded
  // room has to cope with that.
  NetTheWindow();
  Dismiss();
  // Quit mid-talk: the next visit finds the net up and the janitor still there.
  Load("DrugCocaineHallway");
  EXPECT_TRUE(Shown("MosquitoNet"));
  EXPECT_TRUE(Shown("Janitor"));
  Hallway()->ClickJanitor();
  EXPECT_EQ(LastDialog(), "janitor.window.locked");
}

TEST_F(DrugOfficeTest, AfterTheJanitorLeftTheHallwayStaysCleanAndStill) {
  // The flags go in before Load, because the room is arranged from them as it opens.
  SetFlag("MosquitoNetUsed");
  SetFlag("JanitorLeft");
  SetFlag("LeavesCleaned");
  Load("DrugCocaineHallway");
  EXPECT_FALSE(Shown("Janitor"));
  EXPECT_FALSE(Shown("Leaves"));
  EXPECT_FALSE(Shown("Sign"));
  EXPECT_TRUE(Shown("MosquitoNet"));
  EXPECT_EQ(Hallway()->spawnLeaves, 0u) << "no leaves blow";
  Hallway()->ClickFloor();
  EXPECT_EQ(LastShout(), "hit.floor.cleaned");
  Hallway()->ClickWindow();
  EXPECT_EQ(LastShout(), "hit.hallway.window.mosquito.net");
}

TEST_F(DrugOfficeTest, TheServiceRoomGivesWhatIsNotHeldOrUsed) {
  struct Case {
    const char* flag;
    const char* held;
    bool vacuum, nylon;
  };
  // The vacuum is missing when it is held or already used. The nylon is missing when the
  // ventilation is clogged with it, or when it is held, either plain or as NylonTape. Neither item
  // affects the other.
  const Case cases[] = {{nullptr, nullptr, true, true},
                        {"VentilationClogged", nullptr, true, false},
                        {nullptr, "NylonTape", true, false},
                        {nullptr, "Nylon", true, false},
                        {"VacuumCleanerUsed", nullptr, false, true},
                        {nullptr, "VacuumCleaner", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flag ? c.flag : "") + (c.held ? c.held : ""));
    // Flags and briefcase are both emptied before a case. Otherwise the tape from the third case
    // would still hide the nylon in the fifth, where it has to be there.
    game::Tools::DeleteAllMissionPrefs("Drug");
    for (const std::string& item : game::ItemsManager::GetItems()) game::HUD::Instance()->RemoveItem(item);
    if (c.flag) SetFlag(c.flag);
    if (c.held) Hold(c.held);
    Load("DrugCocaineCleaning");
    EXPECT_EQ(Shown("VacuumCleaner"), c.vacuum);
    EXPECT_EQ(Shown("Nylon"), c.nylon);
  }
}

TEST_F(DrugOfficeTest, ACloggedVacuumOnlyWheezesAndKeepsTheItem) {
  Load("DrugCocaineOffice");
  Hold("VacuumCleaner");
  Use(*Office(), "VacuumCleaner", "Cocaine");
  EXPECT_EQ(LastShout(), "clogged.vacuum");
  EXPECT_TRUE(Holds("VacuumCleaner"));
  EXPECT_FALSE(Flag("CocaineMelted"));
}

TEST_F(DrugOfficeTest, TheUncloggedVacuumSucksTheCocaineUpForGood) {
  Load("DrugCocaineOffice");
  // Set after the room has loaded, so the vacuum's state must be read when it is used and not when
  // the room opens.
  SetFlag("VacuumUnclogged");
  Hold("VacuumCleaner");
  Use(*Office(), "VacuumCleaner", "Cocaine");
  EXPECT_TRUE(Flag("CocaineMelted"));
  EXPECT_TRUE(Flag("VacuumCleanerUsed"));
  EXPECT_TRUE(HasStep("CocaineMelted"));
  EXPECT_FALSE(Holds("VacuumCleaner"));
  EXPECT_EQ(LastShout(), "comment.killing.cocaine");
  EXPECT_TRUE(Locked()) << "taps wait for the fade";
  Seconds(0.6f);
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(Shown("Cocaine"));
  EXPECT_TRUE(Shown("CocaineDead"));

  // The second visit builds the room from the stored flag, without the fade that swapped the two
  // objects the first time.
  Load("DrugCocaineOffice");
  EXPECT_FALSE(Shown("Cocaine"));
  EXPECT_TRUE(Shown("CocaineDead"));
}

TEST_F(DrugOfficeTest, TheBirdIsRecordedOnlyOnABlankCassette) {
  Load("DrugCocaineOffice");
  Hold("Recorder");
  Use(*Office(), "Recorder", "Bird");
  EXPECT_EQ(LastShout(), "use.recorder.on.bird.no.caseette");
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(Flag("RecordButtonOn"));
  Dismiss();

  SetFlag("CasetteBlankOn");
  // The window serves as well as the bird did above. The cassette flag was set without a reload,
  // so it is checked at each use.
  Use(*Office(), "Recorder", "Window");
  EXPECT_TRUE(Flag("RecordButtonOn"));
  EXPECT_EQ(LastShout(), "comment.wait.for.bird");
  EXPECT_TRUE(Locked());
  Seconds(1.6f);
  EXPECT_TRUE(game::HUD::Instance()->IsShowingTimePassed());
  UntilNoTimePassed();
  Frames(2);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Flag("CasetteBirdsOn"));
  EXPECT_TRUE(Flag("BirdSongRecorded"));
  EXPECT_TRUE(HasStep("BirdSongRecorded"));
  // Recording turns the blank cassette into the bird one: one flag goes as the other comes, so the
  // recorder never holds both.
  EXPECT_FALSE(Flag("CasetteBlankOn"));
  EXPECT_FALSE(Flag("RecordButtonOn"));
  EXPECT_EQ(LastShout(), "comment.bird.recorded");
}

TEST_F(DrugOfficeTest, AQuitMidRecordingLeavesTheBlankCassetteToRecordAgain) {
  Load("DrugCocaineOffice");
  SetFlag("CasetteBlankOn");
  Hold("Recorder");
  Use(*Office(), "Recorder", "Bird");
  // Half a second is well inside the recording, which the test above gives 1.6 seconds before it
  // looks for the time-passed screen.
  Seconds(0.5f);
  Load("DrugCocaineOffice");
  EXPECT_FALSE(Locked()) << "the room's lock went with it";
  EXPECT_TRUE(Flag("CasetteBlankOn"));
  // The recorder is not put in the briefcase again: it stays held over the reload, and so does the
  // blank cassette's flag.
  Use(*Office(), "Recorder", "Bird");
  Seconds(1.6f);
  UntilNoTimePassed();
  Frames(2);
  EXPECT_TRUE(Flag("CasetteBirdsOn"));
}

TEST_F(DrugOfficeTest, TheOfficeAnswersWhatCannotBeUsed) {
  Load("DrugCocaineOffice");
  struct Case {
    const char* item;
    const char* target;
    const char* shout;
  };
  // A loose cassette on the bird has an answer of its own, while the other two pairs fall back on
  // the general refusal.
  const Case cases[] = {{"Casette", "Bird", "use.casette.directly.on.bird"},
                        {"Towell", "Cocaine", "does.not.work"},
                        {"Cutter", "Window", "does.not.work"}};
  for (const Case& c : cases) {
    Hold(c.item);
    Use(*Office(), c.item, c.target);
    EXPECT_EQ(LastShout(), c.shout) << c.item << " on " << c.target;
    Dismiss();
  }
}

TEST_F(DrugOfficeTest, TheFanHumsInTheOfficeAndStopsAtItsDoor) {
  Load("DrugCocaineOffice");
  EXPECT_TRUE(game::DrugRoomTools::Playing(game::MusicFx::FanLoop));
  // The fan spins on track 1, not on track 0 where the leaves have their wind.
  EXPECT_EQ(Office()->fan->CurrentAnimationName(1), "spin");
  Office()->ClickDoor();
  // Checked before any time passes: the hum stops with the tap on the door, not with the change of
  // scene.
  EXPECT_FALSE(game::DrugRoomTools::Playing(game::MusicFx::FanLoop));
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "DrugCocaineHallway");
}

}  // namespace
