// The HUD's message panels and the taps it answers: the notification bar, the time-passed panel,
// the red panel of a lost case, the empty-screen tap, the emotion bar, and the presenter's
// conversation holding the inventory shut.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_controller.h"
#include "game/scene/interactable.h"
#include "game/state/prefs_keys.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

using game::HUD;

// Exercises the HUD's messages, taps and refusals by calling its methods and stepping time past
// each stage. Most waits stop just before or just after a change, so both sides of it are checked.
// The presenter's state decides much of this: a conversation blocks the inventory, while a shout
// is dismissed by a tap or by opening the briefcase. Tests that dismiss a shout wait 0.3 s first,
// because the presenter ignores taps that come too soon.
class PanelsTest : public HudFixture {};

TEST_F(PanelsTest, TheNotificationBarSlidesInWaitsAndSlidesOut) {
  HUD& hud = Hud();
  eng::GameObject* bar = Part("Notibar");
  EXPECT_FLOAT_EQ(bar->transform.position.y, 200);  // out of sight above the top edge
  hud.ShowNotibar("Saved", 1);
  EXPECT_EQ(bar->Child("Text")->GetComponent<eng::Text>()->text, "Saved");
  Advance(HUD::kNotibarSlide + 0.01);
  EXPECT_FLOAT_EQ(bar->transform.position.y, 0);
  // 0.91 s after the slide in ended, still inside the 1 s the bar was asked to stay.
  Advance(0.9);
  EXPECT_FLOAT_EQ(bar->transform.position.y, 0);
  // Adds up to 1.06 s of rest plus one more slide, just past the end of the slide out.
  Advance(0.1 + HUD::kNotibarSlide + 0.05);
  EXPECT_FLOAT_EQ(bar->transform.position.y, 200);

  hud.ShowNotibar("Again", 5);
  Advance(0.5);
  // Cuts short a stay of 5 s; the argument sets how long this slide out takes.
  hud.HideNotibar(0.2f);
  Advance(0.25);
  EXPECT_FLOAT_EQ(bar->transform.position.y, 200);
}

TEST_F(PanelsTest, ARoomsTimePassedCallbacksGoWithTheRoom) {
  HUD& hud = Hud();
  std::vector<std::string> calls;
  eng::GameObject& room = world().CreateObject("GoneRoom");
  // The last argument ties the callbacks to the room object, while the panel itself belongs to the
  // HUD.
  hud.ShowTimePassed(
      "Later", [&] { calls.push_back("middle"); }, [&] { calls.push_back("final"); }, 1, &room);
  world().Destroy(&room);  // the player left before the panel got to its callbacks
  // Longer than the panel's whole run of about 5 s for a one-second message.
  Advance(6);
  EXPECT_FALSE(hud.showingTimePassed) << "the panel itself finishes";
  EXPECT_TRUE(calls.empty()) << "nothing calls back into the room that is gone";
}

TEST_F(PanelsTest, TimePassesOnAPanelThatOutlivesEveryTween) {
  HUD& hud = Hud();
  std::vector<std::string> calls;
  hud.ShowTimePassed(
      "Two hours later", [&] { calls.push_back("middle"); }, [&] { calls.push_back("final"); }, 1);
  eng::GameObject* panel = Part("TimePassedPanel");
  eng::Text* message = panel->Child("Message")->GetComponent<eng::Text>();
  EXPECT_TRUE(hud.showingTimePassed);
  EXPECT_TRUE(panel->activeSelf());
  Advance(1);
  // What a room's clean-up does: tweens go, the panel carries on.
  engine().tweens().KillAll();
  // One second into a fade in of two, and the tweens have just been killed, so the panel must be
  // keeping its own time.
  EXPECT_LT(panel->GetComponent<eng::Image>()->color.a, 1);
  EXPECT_TRUE(calls.empty());
  // 2.05 s in all: the panel is opaque, and the middle callback has run while it covers the
  // screen.
  Advance(1.05);
  EXPECT_FLOAT_EQ(panel->GetComponent<eng::Image>()->color.a, 1);
  EXPECT_EQ(message->text, "Two hours later");
  EXPECT_EQ(calls, std::vector<std::string>({"middle"}));
  // 3.1 s in all: the one second asked for the message is over.
  Advance(1.05);
  EXPECT_EQ(message->text, "");
  // 5.15 s in all, past the two-second fade out. The final callback comes last and each callback
  // has run once.
  Advance(2.05);
  EXPECT_FALSE(hud.showingTimePassed);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>({"middle", "final"}));
}

TEST_F(PanelsTest, TheRedPanelShowsOnlyWhilePoliceProcessingRuns) {
  HUD& hud = Hud();
  eng::GameObject* red = Part("RedPanel");
  eng::GameObject* cont = Part("ContinuePanel");
  // Without the saved police flag the call has no effect, so the same call is made again after the
  // flag is set.
  hud.ShowRedPanel();
  EXPECT_FALSE(red->activeSelf());
  game::Tools::SetPrefBool(game::PrefsKeys::ProcessingPolice, true);
  hud.ShowRedPanel();
  EXPECT_TRUE(red->activeSelf());
  // The continue panel is due 3 s after the red one: still off at 2.9 s, on at 3.1 s, and fully
  // faded in about half a second later.
  Advance(2.9);
  EXPECT_FALSE(cont->activeSelf());
  Advance(0.2);
  EXPECT_TRUE(cont->activeSelf());
  Advance(0.55);
  EXPECT_FLOAT_EQ(cont->GetComponent<eng::CanvasGroup>()->alpha, 1);

  hud.ActivateRedPanel();
  EXPECT_TRUE(hud.ShowingLost);
  hud.Hide();
  // The fade out ends between 0.2 and 0.3 s after Hide, and both panels and ShowingLost are
  // cleared with it.
  Advance(0.2);
  EXPECT_TRUE(red->activeSelf());
  Advance(0.1);
  EXPECT_FALSE(red->activeSelf());
  EXPECT_FALSE(cont->activeSelf());
  EXPECT_FALSE(hud.ShowingLost);
  // Shown again, it is visible again.
  hud.ShowRedPanel();
  EXPECT_FLOAT_EQ(red->GetComponent<eng::Image>()->color.a, 1);
}

TEST_F(PanelsTest, WhileTheCaseIsLostKeyIAndTheEmptyScreenTapDoNothing) {
  HUD& hud = Hud();
  hud.ActivateRedPanel();
  hud.Shout("a.comment");
  Key('i');
  EXPECT_FALSE(hud.showingInventory);
  hud.ClickMap();
  EXPECT_TRUE(hud.IsDialogShouting());
}

TEST_F(PanelsTest, AnEmptyScreenTapPutsTheItemDownAndMovesTheDialogueOn) {
  game::Tools::SetPrefStringArray("items", {"Rope"});
  HUD& hud = Hud();
  hud.gridManager->Select(hud.gridManager->GetGridItem("Rope"));
  hud.ShowSelectedItem("Rope");
  hud.UpdateMouseText("Use Rope on...");
  hud.Shout("a.comment");
  Advance(0.3);  // past the presenter's tap guard
  hud.ClickMap();
  EXPECT_EQ(hud.gridManager->selectedItem, nullptr);
  EXPECT_EQ(hud.mouseText->text, "");
  // The tap only starts the in-hand banner's fade; the other changes are complete when the call
  // returns.
  EXPECT_TRUE(hud.fadingOutSelectedItem);
  EXPECT_FALSE(hud.IsDialogShouting());
}

TEST_F(PanelsTest, AnEmptyScreenTapIsIgnoredUnderAPanel) {
  game::Tools::SetPrefStringArray("items", {"Rope"});
  HUD& hud = Hud();
  hud.gridManager->Select(hud.gridManager->GetGridItem("Rope"));
  for (const char* panel : {"PauseModal", "ConfigurationModal", "ControlsUIModal", "IngameMissionModal"}) {
    // An empty object with the right name is enough, as the tap looks for these panels by name.
    eng::GameObject& p = world().CreateObject(panel);
    hud.ClickMap();
    EXPECT_NE(hud.gridManager->selectedItem, nullptr) << panel;
    // Removed before the next round so that each name has to block the tap by itself. The one
    // selection made above must survive all four rounds.
    world().Destroy(&p);
    Frames(1);
  }
}

TEST_F(PanelsTest, AConversationKeepsTheInventoryShutButAShoutDoesNot) {
  HUD& hud = Hud();
  ASSERT_NE(hud.dialogController, nullptr);
  // The presenter's flags are set by hand in place of starting a real conversation.
  hud.dialogController->ShowingDialogOnly = true;  // a dialogue line is up
  hud.dialogController->ShowingDialog = true;
  hud.ShowInventory();
  EXPECT_FALSE(hud.showingInventory);
  // Ends the staged conversation; otherwise the later request would be refused as well.
  hud.dialogController->Kill();
  hud.Shout("a.comment");
  Advance(0.3);
  hud.ShowInventory();
  EXPECT_TRUE(hud.showingInventory);
  EXPECT_FALSE(hud.IsDialogShouting());  // opening the briefcase dismissed the shout
}

// The guilt bar is used in the Fire mission, so the mission is changed before the scene loads.
class FirePanelsTest : public HudFixture {
  const char* Mission() const override { return "Fire"; }
};

TEST_F(FirePanelsTest, TappingTheGuiltBarShoutsAndAsksForTheEvidenceTable) {
  HUD& hud = Hud();
  // A panel already open, to see that the tap clears the old ones. The evidence table's name ends
  // in Modal too, so the clearing has to come before it is created.
  world().CreateObject("PotatoModal");
  eng::log::Capture log;
  hud.ClickEmotion(3);
  // The number of the tapped segment becomes the end of the text key.
  EXPECT_EQ(hud.dialogController->lastShoutKey, "hit.emotion.3");
  EXPECT_EQ(world().Find("PotatoModal"), nullptr);
  // The evidence table, from the Fire case's own prefab.
  EXPECT_NE(world().Find("EvidenceModal"), nullptr);
}

TEST_F(FirePanelsTest, EveryGuiltSegmentIsAnItemTargetThatTapsToItsEmotion) {
  // An item in hand used on a segment must reach the combinations: a plain button would only
  // ever tap.
  for (int i = 1; i <= 6; ++i) {
    eng::GameObject* bar = Part(("Bar" + std::to_string(i)).c_str());
    ASSERT_NE(bar, nullptr) << i;
    auto* target = bar->GetComponent<game::Interactable>();
    ASSERT_NE(target, nullptr) << i;
    // The segment's number is part of the callback name, so Bar3 must carry HUD.ClickEmotion3; a
    // mismatch would report the wrong emotion.
    EXPECT_EQ(target->callback, "HUD.ClickEmotion" + std::to_string(i));
    EXPECT_EQ(bar->GetComponent("Button"), nullptr) << i;
  }
}

TEST_F(PanelsTest, AFullBriefcaseRefusesTheItemWithAShout) {
  game::StringList full;
  // Fifteen saved items leave no room for another.
  for (int i = 0; i < 15; ++i) full.push_back("Item" + std::to_string(i));
  game::Tools::SetPrefStringArray("items", full);
  HUD& hud = Hud();
  // The false return tells the caller that the item was not taken, and no banner may announce it.
  EXPECT_FALSE(hud.AddItem("Rope"));
  EXPECT_EQ(hud.dialogController->lastShoutKey, "briefcase.full");
  EXPECT_FALSE(hud.showingPickedItem);
}

}  // namespace
}  // namespace hudtest
