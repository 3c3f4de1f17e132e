// A slot under the real pointer path: taps in USE (the item in hand, the pager, empty slots,
// what is ignored), hover texts, dragging one item onto another with a copy that lets rays
// through, and taps in VIEW (the description panel, the item's hint).
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/playscript/play_script.h"
#include "engine/render/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/items_manager.h"
#include "game/inventory/items_modal.h"
#include "game/localization/string_tools.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace {

using game::Action;
using game::GridItem;
using game::ItemsManager;
using game::SoundFx;
using game::StringList;
using inventorytest::InventoryTest;
namespace Tools = game::Tools;

// Sends SDL mouse events to inventory slots and compares the grid, the saved item list and the
// calls recorded by the fixture's HUD. SetUp puts MonsterRope and Basket in the grid, which leaves
// the pager in front and empty slots behind them. Taps go through PlayScript by object name, while
// hovers and drags are built from raw events, with frames run between them so that the engine
// handles each stage. Shared flags on the HUD, such as action, moving and tutorial, decide how a
// slot answers, so they are set before the pointer acts.
class SlotTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // The script takes the running engine, so it can only be made after the base SetUp.
    script_ = std::make_unique<eng::PlayScript>(engine());
    grid->AddItem("MonsterRope");
    grid->AddItem("Basket");
    Frames(1);
  }

  eng::Vec2 ScreenOf(const GridItem* slot) { return script_->ScreenCentre(slot->gameObject()); }
  // Only queues the event; nothing reacts until a frame runs. Motion and button data sit in
  // different members of the SDL union, so the type decides which one is filled.
  void Mouse(Uint32 type, eng::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(at.x);
      e.motion.y = static_cast<int>(at.y);
    } else {
      e.button.x = static_cast<int>(at.x);
      e.button.y = static_cast<int>(at.y);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.clicks = 1;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
  }
  void MoveTo(eng::Vec2 at) {
    Mouse(SDL_MOUSEMOTION, at);
    Frames(1);
  }
  void Hover(const GridItem* slot) { MoveTo(ScreenOf(slot)); }
  // The assert returns from this helper alone, so after a failed tap the test body still carries
  // on to its own checks.
  void Tap(const GridItem* slot) { ASSERT_EQ(script_->Tap(slot->gameObject().name), std::nullopt); }
  // Presses on `from`, moves in steps to `to` and runs `midway` before releasing there.
  void DragTo(eng::Vec2 from, eng::Vec2 to, const std::function<void()>& midway = {}) {
    Mouse(SDL_MOUSEMOTION, from);
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    // The press gets a frame of its own, so it is handled before the first move of the drag.
    Frames(1);
    // Eight moves with a frame each: i = 4 is the halfway point, and i = 8 gives a factor of 1,
    // which lands exactly on `to`.
    for (int i = 1; i <= 8; ++i) MoveTo(eng::Lerp(from, to, i / 8.f));
    // Runs with the button still down, the only moment when the state of a drag in progress can be
    // checked.
    if (midway) midway();
    Mouse(SDL_MOUSEBUTTONUP, to);
    Frames(1);
  }
  std::string Text(const char* key, const StringList& parameters) {
    return game::StringTools::GetString(key, parameters);
  }

  std::unique_ptr<eng::PlayScript> script_;
};

TEST_F(SlotTest, ATapInUseTakesTheItemInHandAndClosesTheBriefcase) {
  GridItem* rope = Slot("MonsterRope");
  Tap(rope);
  // The whole list is compared, so the order counts too: the queue is cleared, the item is shown
  // in hand, and only then does the inventory close.
  EXPECT_EQ(hud.calls, (StringList{"ClearQueuedItems", "ShowSelectedItem(MonsterRope)", "HideInventory(1)"}));
  EXPECT_EQ(grid->selectedItem, rope);
  EXPECT_TRUE(rope->selected);
  EXPECT_EQ(rope->container()->transform.scale.x, GridItem::kHighlightScale);
  EXPECT_EQ(hud.sounds, std::vector<SoundFx>{SoundFx::MouseOver});
  EXPECT_EQ(hud.mouseText, "Use Rope on...");
  EXPECT_EQ(hud.tutorialSteps, 0);
  // Tapping it again keeps it in hand.
  hud.calls.clear();
  Tap(rope);
  EXPECT_EQ(grid->selectedItem, rope);
  // The calls were cleared before the second tap, so this entry can only come from that tap.
  EXPECT_TRUE(hud.Called("ShowSelectedItem(MonsterRope)"));
}

TEST_F(SlotTest, WhileTheTutorialRunsTakingAnItemIsAStep) {
  hud.tutorial = true;
  Tap(Slot("MonsterRope"));
  EXPECT_EQ(hud.tutorialSteps, 1);
  EXPECT_EQ(grid->selectedItem, Slot("MonsterRope"));
}

TEST_F(SlotTest, TapsThatAreIgnored) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> restore;
  };
  // Each case undoes its own change through restore, so no flag leaks into the next one. The drag
  // step sets both tutorial flags, because the tutorial flag alone still lets a tap take the item.
  const Case cases[] = {
      {"the inventory slides", [this] { hud.moving = true; }, [this] { hud.moving = false; }},
      {"the tutorial's drag step", [this] { hud.tutorial = hud.dragStep = true; },
       [this] { hud.tutorial = hud.dragStep = false; }},
      {"the slot is being dragged", [this] { Slot("MonsterRope")->clickDisabled = true; },
       [this] { Slot("MonsterRope")->clickDisabled = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud.calls.clear();
    c.arrange();
    Tap(Slot("MonsterRope"));
    c.restore();
    EXPECT_EQ(grid->selectedItem, nullptr);
    EXPECT_FALSE(hud.Called("HideInventory(1)"));
  }
  // Buttons other than the left one.
  eng::PointerEventData right;
  // Mouse() only builds left-button events, so this one is handed straight to the slot's handler.
  right.button = eng::PointerButton::Right;
  Slot("MonsterRope")->OnPointerClick(right);
  EXPECT_EQ(grid->selectedItem, nullptr);
}

TEST_F(SlotTest, ATapOnAnEmptySlotClosesTheBriefcase) {
  Tap(grid->Slots().back());
  EXPECT_EQ(hud.calls, StringList{"HideInventory(1)"});
  EXPECT_EQ(grid->selectedItem, nullptr);
}

TEST_F(SlotTest, ATapAdvancesAShowingDialogueFirst) {
  hud.dialog = true;
  Tap(Slot("Basket"));
  // The same tap does two things: it moves the dialogue on and still takes the item in hand.
  EXPECT_EQ(hud.clickEmpty, 1);
  EXPECT_EQ(grid->selectedItem, Slot("Basket"));
}

TEST_F(SlotTest, ThePagerSlotAsksForAHint) {
  Tap(grid->Slots().front());
  EXPECT_EQ(hud.calls, StringList{"HideInventory(1)"});
  EXPECT_EQ(hud.hintRequests, 1);
  EXPECT_EQ(grid->selectedItem, nullptr);
}

TEST_F(SlotTest, ATapOnAnotherItemWithOneInHandCombinesThem) {
  // Select puts the basket in hand without a tap, so the tap below is the second half of the pair.
  grid->Select(Slot("Basket"));
  Tap(Slot("MonsterRope"));
  EXPECT_EQ(ItemsManager::GetItems(), StringList{"BasketRope"});
  EXPECT_EQ(grid->selectedItem, nullptr);
  EXPECT_TRUE(hud.shouts.empty());

  grid->AddItem("Corn");
  grid->Select(Slot("Corn"));
  hud.calls.clear();
  Tap(Slot("BasketRope"));
  // A pair that does not combine still empties the hand, but both items stay in the list.
  EXPECT_EQ(hud.shouts, StringList{"does.not.work"});
  EXPECT_EQ(grid->selectedItem, nullptr);
  EXPECT_TRUE(hud.Called("HideSelectedItem"));
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"BasketRope", "Corn"}));
}

TEST_F(SlotTest, HoverTextsFollowTheActionAndTheItemInHand) {
  GridItem* rope = Slot("MonsterRope");
  GridItem* basket = Slot("Basket");
  Hover(rope);
  EXPECT_EQ(hud.mouseText, "Use Rope");
  EXPECT_EQ(rope->container()->transform.scale.x, GridItem::kHighlightScale);
  Hover(basket);
  // Moving straight from one slot to the next must take the highlight off the first.
  EXPECT_EQ(rope->container()->transform.scale.x, 1);
  EXPECT_EQ(hud.mouseText, "Use Basket");
  // A point near the window's corner that lies over no slot; the test uses it to leave whatever
  // was hovered.
  MoveTo({5, 5});
  EXPECT_EQ(hud.mouseText, "");

  hud.action = Action::VIEW;
  Hover(rope);
  EXPECT_EQ(hud.mouseText, "Look at Rope");
  MoveTo({5, 5});

  hud.action = Action::USE;
  grid->Select(rope);
  Hover(basket);
  EXPECT_EQ(hud.mouseText, "Use Rope on Basket");
  EXPECT_EQ(grid->overItem, basket);
  MoveTo({5, 5});
  // With an item in hand, leaving a slot goes back to the unfinished sentence and not to an empty
  // text.
  EXPECT_EQ(hud.mouseText, "Use Rope on...");
  EXPECT_EQ(grid->overItem, nullptr);
  Hover(rope);
  // Over the held item itself the text names no target, so it never reads "Use Rope on Rope".
  EXPECT_EQ(hud.mouseText, "Use Rope");

  // Empty slots say nothing.
  MoveTo({5, 5});
  // A marker text tells "left alone" apart from "cleared", which an empty string could not. It is
  // set after the pointer has left the rope, since leaving a slot writes a text as well.
  hud.mouseText = "unchanged";
  Hover(grid->Slots().back());
  EXPECT_EQ(hud.mouseText, "unchanged");
}

TEST_F(SlotTest, DraggingAnItemOntoAnotherCombinesThemThroughACopy) {
  GridItem* rope = Slot("MonsterRope");
  GridItem* basket = Slot("Basket");
  const eng::Vec2 target = ScreenOf(basket);
  // The checks on the copy run before the release, because the release removes it.
  DragTo(ScreenOf(rope), target, [&] {
    eng::GameObject* copy = world().Find(GridItem::kCloneName);
    ASSERT_NE(copy, nullptr);
    // A copy that took rays would cover the slots below it, and the basket would not become
    // overItem.
    EXPECT_FALSE(eng::GroupBlocksRaycasts(*copy));
    EXPECT_EQ(copy->parent(), grid->gameObject().parent());  // above the grid, drawn over its slots
    EXPECT_EQ(copy->GetComponent<eng::Image>()->sprite, "Sprites/Items/MonsterItems/MonsterRope");
    // The pointer is in screen pixels and the copy in canvas units, so the target is converted
    // first. The tolerance of 2 leaves room for Mouse() cutting the coordinates to whole pixels.
    const eng::Vec2 at = engine().viewport().ScreenToCanvas(target);
    EXPECT_NEAR(copy->WorldPosition().x, at.x, 2);
    EXPECT_NEAR(copy->WorldPosition().y, at.y, 2);
    EXPECT_TRUE(grid->draggingItem);
    EXPECT_TRUE(rope->clickDisabled);
    EXPECT_EQ(grid->selectedItem, rope);
    EXPECT_EQ(grid->overItem, basket);  // the slot under the copy still saw the pointer
    EXPECT_EQ(hud.mouseText, "Use Rope on Basket");
  });
  EXPECT_EQ(world().Find(GridItem::kCloneName), nullptr);
  EXPECT_FALSE(grid->draggingItem);
  EXPECT_EQ(grid->selectedItem, nullptr);
  EXPECT_EQ(ItemsManager::GetItems(), StringList{"BasketRope"});
  EXPECT_TRUE(hud.shouts.empty());
  EXPECT_EQ(hud.mouseText, "");
}

TEST_F(SlotTest, EitherDragDirectionGivesTheSameItem) {
  DragTo(ScreenOf(Slot("Basket")), ScreenOf(Slot("MonsterRope")));
  EXPECT_EQ(ItemsManager::GetItems(), StringList{"BasketRope"});
  // Both source items are marked as used, under the item's id followed by "Used".
  EXPECT_TRUE(Tools::GetPrefBool("BasketUsed"));
  EXPECT_TRUE(Tools::GetPrefBool("MonsterRopeUsed"));
}

TEST_F(SlotTest, AnUnhandledPairFailsAndKeepsBothItems) {
  grid->AddItem("Corn");
  DragTo(ScreenOf(Slot("Corn")), ScreenOf(Slot("Basket")));
  EXPECT_EQ(hud.shouts, StringList{"does.not.work"});
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"MonsterRope", "Basket", "Corn"}));
  // After a failed drag the slot has to be usable again: normal scale, and clicks no longer
  // disabled.
  EXPECT_EQ(Slot("Corn")->container()->transform.scale.x, 1);
  EXPECT_FALSE(Slot("Corn")->clickDisabled);
  EXPECT_EQ(grid->selectedItem, nullptr);
}

TEST_F(SlotTest, ADragReleasedOverNoOtherSlotChangesNothing) {
  DragTo(ScreenOf(Slot("MonsterRope")), {5, 5});
  // Releasing over nothing is not a failed pair, so there is no "does.not.work" shout, yet the
  // item still leaves the hand.
  EXPECT_TRUE(hud.shouts.empty());
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"MonsterRope", "Basket"}));
  EXPECT_EQ(grid->selectedItem, nullptr);
  EXPECT_FALSE(Slot("MonsterRope")->clickDisabled);
  EXPECT_EQ(world().Find(GridItem::kCloneName), nullptr);
  EXPECT_EQ(hud.mouseText, "");
}

TEST_F(SlotTest, DragsThatDoNotStart) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> restore;
    std::function<GridItem*()> from;
  };
  const Case cases[] = {
      {"action VIEW", [this] { hud.action = Action::VIEW; }, [this] { hud.action = Action::USE; },
       [this] { return Slot("MonsterRope"); }},
      {"the inventory slides", [this] { hud.moving = true; }, [this] { hud.moving = false; },
       [this] { return Slot("MonsterRope"); }},
      {"the pager", [] {}, [] {}, [this] { return grid->Slots().front(); }},
      {"an empty slot", [] {}, [] {}, [this] { return grid->Slots().back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // The target is the basket each time, so a rope drag that did start would turn the list into
    // BasketRope. The check for the copy runs before the release, when a started drag would show
    // it.
    DragTo(ScreenOf(c.from()), ScreenOf(Slot("Basket")),
           [this] { EXPECT_EQ(world().Find(GridItem::kCloneName), nullptr); });
    c.restore();
    EXPECT_EQ(ItemsManager::GetItems(), (StringList{"MonsterRope", "Basket"}));
    EXPECT_FALSE(grid->draggingItem);
  }
}

TEST_F(SlotTest, ATapInViewShowsTheDescriptionPanel) {
  hud.action = Action::VIEW;
  // Filled beforehand so that the later check for an empty text proves the tap cleared it.
  hud.mouseText = "Look at Rope";
  Tap(Slot("MonsterRope"));
  eng::GameObject* modal = world().Find(game::ItemsModal::kName);
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(modal->Find("Window/Title")->GetComponent<eng::Text>()->text, "ROPE");
  // The first line of the description shout, trimmed, between quotes.
  EXPECT_EQ(modal->Find("Window/Body")->GetComponent<eng::Text>()->text,
            "\"A long rope, strong enough for a monster.\"");
  EXPECT_EQ(modal->Find("Window/ButtonPositive/Text")->GetComponent<eng::Text>()->text, "Close");
  EXPECT_EQ(hud.mouseText, "");
  EXPECT_TRUE(game::General::ShowingModal);
  // Viewing an item must not take it in hand.
  EXPECT_EQ(grid->selectedItem, nullptr);
}

TEST_F(SlotTest, WithoutADescriptionViewingDoesNothing) {
  hud.action = Action::VIEW;
  Tap(Slot("Basket"));
  EXPECT_EQ(world().Find(game::ItemsModal::kName), nullptr);
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(SlotTest, JapaneseDescriptionsGoWithoutQuotes) {
  language = "jp";
  // Called directly with spaces at both ends, so the body shows the trimming as well as the
  // absence of quotes.
  Slot("MonsterRope")->ShowItemModal(" 長いロープ ");
  eng::GameObject* modal = world().Find(game::ItemsModal::kName);
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(modal->Find("Window/Body")->GetComponent<eng::Text>()->text, "長いロープ");
}

TEST_F(SlotTest, AnItemsHintOpensThePagerWithItsText) {
  Slot("MonsterRope")->ShowPager();
  EXPECT_EQ(hud.hints, StringList{"Tie it to something that holds a monster."});
  EXPECT_TRUE(Tools::GetPrefGlobalBool("PagerUsed"));
  // The preference key holds the item id in lower case: MonsterRope becomes "monsterrope".
  EXPECT_TRUE(Tools::GetPrefBool("view.item.hint.monsterrope"));
  Slot("Basket")->ShowPager();  // no hint written for it: nothing to show
  EXPECT_EQ(hud.hints.size(), 1u);
}

}  // namespace
