// The OldLady face composer, safe keypad and clue panels on a headless engine: features cycle
// and wrap and are saved; the face is recognised by the player's last tap, once, never by a
// visit; the safe's four accepted orders, wrong codes and their lock, the clues it waits for,
// nothing kept of a half-typed code, the end of the case; the card's pieces and its comment.
#include <string>

#include "engine/ui/text.h"
#include "game/missions/oldlady/christmass_card_modal.h"
#include "game/missions/oldlady/invitation_modal.h"
#include "game/missions/oldlady/oldlady_blackboard_manager.h"
#include "game/missions/oldlady/oldlady_house_room_safe_manager.h"
#include "game/missions/oldlady/oldlady_panels.h"
#include "game/localization/string_tools.h"
#include "game/scene/room_links.h"
#include "tests/game/missions/oldlady_school_fixture.h"

namespace {

using game::OldLadyBlackboardManager;
using game::OldLadyHouseRoomSafeManager;

// Plays the face composer, the safe keypad and the two clue panels through the calls a player's
// taps make, then reads the outcome from flags, stored prefs, held items and the active state of
// scene objects. Board() and Safe() enter their room and hand back its manager; calling one again
// stands for a later visit, and the tests then go on with the new pointer. State set through Hold,
// SetFlag and the prefs has to be in place before the visit or tap that depends on it. Timed
// effects, such as the safe's lock and the scene changes, are stepped over with Seconds and
// Frames.
class OldLadyBlackboardSafeTest : public oldladytest::SchoolTest {
 protected:
  OldLadyBlackboardManager* Board() {
    return Room<OldLadyBlackboardManager>("OldLadyBlackboard", "OldLadyBlackboardManager");
  }
  OldLadyHouseRoomSafeManager* Safe() {
    return Room<OldLadyHouseRoomSafeManager>("OldLadyHouseRoomSafe", "OldLadyHouseRoomSafeManager");
  }
  // The option shown of a feature ("Eyes"), -1 when none or several.
  int Shown(const char* feature) {
    eng::GameObject* f = world().Find(feature);
    int shown = -1, count = 0;
    // The test of f in the loop condition lets a missing feature fall through with a count of 0,
    // so it reads as -1 instead of being dereferenced.
    for (size_t i = 0; f && i < f->children().size(); ++i) {
      if (f->children()[i]->activeSelf()) {
        shown = static_cast<int>(i);
        ++count;
      }
    }
    return count == 1 ? shown : -1;
  }
  // A key that was never stored reads as 0, the same as a stored first option.
  static int Stored(const char* key) { return game::Tools::GetPrefInt(key, 0); }
  // The safe wants all three together; the test of the missing clues clears them one at a time
  // after this call.
  void Clues() {
    SetFlag("NegativeWatched");
    SetFlag("TalkedBelvina");
    SetFlag("ViewInvitation");
  }
  // Each character becomes its digit, '5' - '0' being 5, so the string may hold only 0 to 9. No
  // time passes between the clicks, so a lock set by the last digit is still on when this returns.
  void Type(OldLadyHouseRoomSafeManager& safe, const std::string& digits) {
    for (char c : digits) safe.ClickNum(c - '0');
  }
  std::string DisplayText(OldLadyHouseRoomSafeManager& safe) { return safe.statusText ? safe.statusText->text : ""; }
};

// ---- the face composer

TEST_F(OldLadyBlackboardSafeTest, WithoutTheCardTheFaceCannotBeDrawn) {
  OldLadyBlackboardManager* board = Board();
  ASSERT_NE(board, nullptr);
  // The card is not held here, so the tap must end in a remark, with the stored choice and the
  // picture both left at the first option.
  board->ClickEye();
  EXPECT_EQ(LastShout(), "need.to.figure.out.vetts.details");
  EXPECT_EQ(Stored("IdentikutSelectedEye"), 0);
  EXPECT_EQ(Shown("Eyes"), 0);
}

TEST_F(OldLadyBlackboardSafeTest, EachTapStepsItsFeatureWrapsAndIsSaved) {
  Hold("ChristmassCard");
  OldLadyBlackboardManager* board = Board();
  for (const char* f : {"Eyes", "Noses", "Mouths", "Heads"}) EXPECT_EQ(Shown(f), 0) << f;
  // With four options i % 4 runs 1, 2, 3, 0: the fourth tap covers the wrap and brings the nose
  // back to where it began.
  for (int i = 1; i <= 4; ++i) {
    board->ClickNose();
    EXPECT_EQ(Shown("Noses"), i % 4);
    EXPECT_EQ(Stored("IdentikutSelectedNose"), i % 4);
  }
  board->ClickMouth();
  board = Board();  // a later visit shows the saved choices
  EXPECT_EQ(Shown("Noses"), 0);
  EXPECT_EQ(Shown("Mouths"), 1);
  // The index is checked as well as the picture, because the next tap counts on from it.
  EXPECT_EQ(board->indexMouth, 1);
  EXPECT_FALSE(Flag("ManUnmasked"));
}

TEST_F(OldLadyBlackboardSafeTest, TheFaceIsKnownAtTheLastRightFeatureWhicheverItIs) {
  using B = OldLadyBlackboardManager;
  const struct {
    const char* last;  // the feature set last
  } cases[] = {{"eye"}, {"nose"}, {"mouth"}, {"head"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    // The cases share one world, so the choices and flags of the case before are cleared first.
    // Otherwise the second case would start from a finished face that is already recognised.
    for (const char* k : {"IdentikutSelectedEye", "IdentikutSelectedNose", "IdentikutSelectedMouth",
                          "IdentikutSelectedHead", "ManUnmasked", "ChalkUsed"}) {
      game::Tools::SetPrefInt(k, 0);
      SetFlag(k, false);
    }
    Hold("ChristmassCard");
    Hold("Chalk");
    OldLadyBlackboardManager* board = Board();
    const std::string last = c.last;
    // Taps a feature from option 0 up to its target, but leaves out the one this case keeps for
    // last. A target of 0 would mean no tap at all, so the case only works while the held-back
    // feature's right option is not 0.
    auto set = [&](const std::string& which, int target, void (B::*tap)()) {
      if (which == last) return;
      for (int i = 0; i < target; ++i) (board->*tap)();
    };
    set("eye", B::CorrectEye, &B::ClickEye);
    set("nose", B::CorrectNose, &B::ClickNose);
    set("mouth", B::CorrectMouth, &B::ClickMouth);
    set("head", B::CorrectHead, &B::ClickHead);
    EXPECT_FALSE(Flag("ManUnmasked"));
    // "x" matches no case name, so the early return in set is not taken and the held-back feature
    // now gets its taps. The other three are already right, which makes this the completing tap.
    if (last == "eye") set("x", B::CorrectEye, &B::ClickEye);
    if (last == "nose") set("x", B::CorrectNose, &B::ClickNose);
    if (last == "mouth") set("x", B::CorrectMouth, &B::ClickMouth);
    if (last == "head") set("x", B::CorrectHead, &B::ClickHead);
    EXPECT_TRUE(Flag("ManUnmasked"));
    EXPECT_TRUE(board->success);
    EXPECT_EQ(LastShout(), "remember.face");
    EXPECT_TRUE(Flag("ChalkUsed"));
    // Recognition uses up both the chalk and the card, which is why every case holds them anew.
    EXPECT_FALSE(game::RoomLinks::ContainsItem("Chalk"));
    EXPECT_FALSE(game::RoomLinks::ContainsItem("ChristmassCard"));
    EXPECT_TRUE(game::Tools::ContainsProgressPref("ManUnmasked"));
    game::HUD::Instance()->KillDialog();
    board->ClickHead();
    EXPECT_EQ(LastShout(), "no.need.to.draw") << "the face stays as drawn";
    EXPECT_EQ(Shown("Heads"), B::CorrectHead);
  }
}

TEST_F(OldLadyBlackboardSafeTest, AVisitNeverRecognisesAFaceThePlayerDidNotFinish) {
  // The right choices stored without the recognition (an old save): showing them is not the
  // player's doing, so nothing happens until a tap.
  game::Tools::SetPrefInt("IdentikutSelectedEye", OldLadyBlackboardManager::CorrectEye);
  game::Tools::SetPrefInt("IdentikutSelectedNose", OldLadyBlackboardManager::CorrectNose);
  game::Tools::SetPrefInt("IdentikutSelectedMouth", OldLadyBlackboardManager::CorrectMouth);
  game::Tools::SetPrefInt("IdentikutSelectedHead", OldLadyBlackboardManager::CorrectHead);
  Hold("ChristmassCard");
  Hold("Chalk");
  OldLadyBlackboardManager* board = Board();
  EXPECT_EQ(Shown("Eyes"), OldLadyBlackboardManager::CorrectEye);
  EXPECT_FALSE(Flag("ManUnmasked"));
  EXPECT_FALSE(board->success);
  EXPECT_TRUE(game::RoomLinks::ContainsItem("Chalk"));
  // Recognised once, then a visit restores it as done without doing it again.
  for (int i = 0; i < 4; ++i) board->ClickEye();
  // Four taps on four options lead back to CorrectEye, so it is the last of them that completes
  // the face.
  EXPECT_TRUE(Flag("ManUnmasked"));
  game::HUD::Instance()->KillDialog();
  // The recognition took the chalk. Holding it again gives the next visit something to lose if the
  // success effects were to run twice.
  Hold("Chalk");
  board = Board();
  EXPECT_TRUE(board->success);
  EXPECT_TRUE(game::RoomLinks::ContainsItem("Chalk")) << "the success effects ran only the first time";
  EXPECT_FALSE(game::HUD::Instance()->IsDialogShowing()) << "no second remark";
}

TEST_F(OldLadyBlackboardSafeTest, TheStartFaceIsNotTheMansFace) {
  using B = OldLadyBlackboardManager;
  // Every feature starts at option 0, so a face of four zeros would be complete before the player
  // had drawn anything.
  EXPECT_FALSE(B::CorrectEye == 0 && B::CorrectNose == 0 && B::CorrectMouth == 0 && B::CorrectHead == 0);
  for (const char* f : {"Eyes", "Noses", "Mouths", "Heads"}) {
    Board();
    eng::GameObject* feature = world().Find(f);
    ASSERT_NE(feature, nullptr) << f;
    // The wrap test's i % 4 and the four taps that bring the eyes round both rest on this count.
    EXPECT_EQ(feature->children().size(), 4u) << f;
  }
}

// ---- the safe

TEST_F(OldLadyBlackboardSafeTest, EachOrderOfTheDateOpensTheSafeAndOthersDoNot) {
  // The codes are built from the pairs 12, 05 and 38. They open with 38 at either end and fail
  // with it in the middle; 120539 is wrong in its last digit alone.
  const struct {
    const char* code;
    bool opens;
  } cases[] = {
      {"120538", true}, {"051238", true}, {"380512", true}, {"381205", true},
      {"123805", false}, {"053812", false}, {"000000", false}, {"120539", false},
  };
  Clues();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // An accepted row leaves the flag set, and an open safe has no keypad for the next row to type
    // on.
    SetFlag("SafeCracked", false);
    OldLadyHouseRoomSafeManager* safe = Safe();
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(DisplayText(*safe), game::StringTools::GetString("SafeClose"));
    EXPECT_EQ(OldLadyHouseRoomSafeManager::IsAccepted(c.code), c.opens);
    Type(*safe, c.code);
    // The sixth digit settles the code by itself: there is no confirming key and no time has
    // passed.
    EXPECT_EQ(Flag("SafeCracked"), c.opens);
    if (c.opens) {
      EXPECT_EQ(world().Find("KeyPad"), nullptr);
      EXPECT_EQ(LastShout(), "safe.remembered.password");
    } else {
      EXPECT_TRUE(safe->code.empty());
      EXPECT_TRUE(game::General::ActionsInactive);
      safe->ClickNum(1);  // locked: not taken
      // At 0.4 seconds the refusal must still be on the display, and at 0.9 in all the lock must
      // be gone, so its length has to stay between the two.
      Seconds(0.4f);
      EXPECT_EQ(DisplayText(*safe), game::StringTools::GetString("SafeInvalid"));
      Seconds(0.5f);
      EXPECT_FALSE(game::General::ActionsInactive);
      EXPECT_EQ(DisplayText(*safe), OldLadyHouseRoomSafeManager::kEmptyDisplay);
      // The digit tapped during the lock was dropped, not saved up for when it ended.
      EXPECT_TRUE(safe->code.empty());
    }
  }
}

TEST_F(OldLadyBlackboardSafeTest, TheSafeTakesNoDigitBeforeTheThreeClues) {
  for (const char* missing : {"NegativeWatched", "TalkedBelvina", "ViewInvitation"}) {
    SCOPED_TRACE(missing);
    Clues();
    // Clues() sets all three again in each round, so exactly one is missing here.
    SetFlag(missing, false);
    OldLadyHouseRoomSafeManager* safe = Safe();
    Type(*safe, "120538");
    EXPECT_EQ(LastShout(), "safe.need.to.find.info");
    EXPECT_TRUE(safe->code.empty());
    EXPECT_FALSE(Flag("SafeCracked"));
  }
}

TEST_F(OldLadyBlackboardSafeTest, AHalfTypedCodeIsNotKeptAndTheOpenSafeStaysOpen) {
  Clues();
  OldLadyHouseRoomSafeManager* safe = Safe();
  Type(*safe, "12053");
  EXPECT_EQ(DisplayText(*safe), "12053");
  safe = Safe();
  EXPECT_TRUE(safe->code.empty());
  Type(*safe, "8");  // "120538" only if the five were kept
  EXPECT_FALSE(Flag("SafeCracked"));
  // This visit drops the lone 8. If it stayed, the sixth digit would complete 838120 and the right
  // code would be judged wrong.
  Safe();
  safe = Find<OldLadyHouseRoomSafeManager>("OldLadyHouseRoomSafeManager");
  Type(*safe, "381205");
  ASSERT_TRUE(Flag("SafeCracked"));
  Safe();
  EXPECT_EQ(world().Find("KeyPad"), nullptr) << "open on later visits";
  EXPECT_TRUE(Active("SceneElements", "SafeOpen1"));
  EXPECT_TRUE(Active("SceneElements", "SafeOpen2"));
}

TEST_F(OldLadyBlackboardSafeTest, LeavingTheLockedSafeGoesBackLeavingTheOpenOneEndsTheCase) {
  OldLadyHouseRoomSafeManager* safe = Safe();
  EXPECT_EQ(game::Tools::GetPrefString("LastSceneHouse", ""), "OldLadyHouseRoomSafe");
  safe->Exit();
  Seconds(2);
  EXPECT_EQ(world().activeSceneName(), "OldLadyHouseRoom");
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool("EndMission"));
  Clues();
  safe = Safe();
  Type(*safe, "120538");
  safe->Exit();
  // The end of the mission is recorded by Exit itself, before the change of scene has had time to
  // run.
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("EndMission"));
  Seconds(3);
  EXPECT_EQ(world().activeSceneName(), "Interview");
}

// ---- the panels

TEST_F(OldLadyBlackboardSafeTest, TheCardShowsFoundPiecesAndOutlinesAndCommentsOnce) {
  // Piece 2 is left out so that one opening shows both a found piece and an outline.
  Hold("PaperPiece1");
  Hold("PaperPiece3");
  game::ItemSteps::OpenChristmassCard();
  Frames(1);
  auto* card = Find<game::ChristmassCardModal>("ChristmassCardModal");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(game::General::ShowingModal);
  EXPECT_TRUE(card->paper1->activeSelf());
  EXPECT_FALSE(card->paper1Off->activeSelf());
  EXPECT_FALSE(card->paper2->activeSelf());
  EXPECT_TRUE(card->paper2Off->activeSelf());
  EXPECT_TRUE(card->paper3->activeSelf());
  Seconds(0.5f);
  EXPECT_EQ(LastShout(), "comment.on.opening.incomplete.card");
  EXPECT_TRUE(Flag("OpenChristmassCard"));
  card->Close();
  Frames(1);
  EXPECT_FALSE(game::General::ShowingModal);
  EXPECT_EQ(world().Find("ChristmassCardModal"), nullptr);
  // The joined card shows every piece; the comment is not made again.
  game::HUD::Instance()->KillDialog();
  Hold("ChristmassCard");
  game::ItemSteps::OpenChristmassCard();
  Seconds(0.5f);
  card = Find<game::ChristmassCardModal>("ChristmassCardModal");
  ASSERT_NE(card, nullptr);
  // Piece 2 was never held, so its picture can only come from the joined card.
  EXPECT_TRUE(card->paper2->activeSelf());
  EXPECT_FALSE(card->paper2Off->activeSelf());
  EXPECT_FALSE(game::HUD::Instance()->IsDialogShowing()) << "no second comment";
}

TEST_F(OldLadyBlackboardSafeTest, TheInvitationCountsItsViewingAndReadsItsDate) {
  game::ItemSteps::OpenInvitation();
  Frames(1);
  auto* invitation = Find<game::InvitationModal>("InvitationModal");
  ASSERT_NE(invitation, nullptr);
  // Opening the panel is enough to count as this clue for the safe; the date need not be tapped.
  EXPECT_TRUE(Flag("ViewInvitation"));
  EXPECT_TRUE(game::General::ShowingModal);
  invitation->HitDate();
  EXPECT_EQ(LastShout(), "hit.date.invitation");
  invitation->Close();
  Frames(1);
  EXPECT_EQ(world().Find("InvitationModal"), nullptr);
  EXPECT_FALSE(game::General::ShowingModal);
}

}  // namespace
