// The item panel: what Show puts up (title in capitals, captions, the backdrop, one centred
// button without callbacks), its two buttons with and without callbacks, the hover colours,
// Escape, and what closing clears.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/playscript/play_script.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/items_modal.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace {

using game::ItemsModal;
using game::SoundFx;
using inventorytest::InventoryTest;

// Opens the item panel from its prefab, fills it with Show() and closes it through its buttons,
// Escape or Close(). The helpers look the panel up in the world by name each time, so Part() and
// TextOf() may only be used while one is open. Sounds and dismissed lines are read from the
// fixture's hud, and the flags General::ShowingModal and ItemsModal::Showing must follow the panel
// up and down.
class ItemsModalTest : public InventoryTest {
 protected:
  // Gives nullptr when the prefab cannot be made. The prefab is called ItemModal, but the object
  // in the world is named ItemsModal, which is the name the other helpers search for.
  ItemsModal* Open() {
    eng::GameObject* object = world().InstantiatePrefab("Prefabs/Common/ItemModal");
    return object ? object->GetComponent<ItemsModal>() : nullptr;
  }
  eng::GameObject* Part(const char* path) { return world().Find(ItemsModal::kName)->Find(path); }
  std::string TextOf(const char* path) { return Part(path)->GetComponent<eng::Text>()->text; }
  bool IsOpen() { return world().Find(ItemsModal::kName) != nullptr; }
};

TEST_F(ItemsModalTest, ShowWithoutCallbacksHasOneCentredButton) {
  ItemsModal* modal = Open();
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(modal->gameObject().name, "ItemsModal");
  // The bytes are divided by 255.f to get channels from 0 to 1, so 0xAE is 174/255, about 0.68.
  EXPECT_EQ(modal->highlightColor, (eng::Color{0xAE / 255.f, 0x01 / 255.f, 0x03 / 255.f, 1}));
  // With both callbacks null there is nothing to choose between, so the negative button is
  // switched off and the positive one moves to x = 0.
  modal->Show("Basket", "Straw basket", "\"Big enough.\"", "Close", "Close", nullptr, nullptr);
  EXPECT_EQ(TextOf("Window/Title"), "STRAW BASKET");
  EXPECT_EQ(TextOf("Window/Body"), "\"Big enough.\"");
  EXPECT_EQ(TextOf("Window/ButtonPositive/Text"), "Close");
  EXPECT_EQ(Part("Window/Icon")->GetComponent<eng::Image>()->sprite, "Sprites/Items/MonsterItems/Basket");
  EXPECT_FLOAT_EQ(Part("Panel")->GetComponent<eng::Image>()->color.a, ItemsModal::kBackdropAlpha);
  EXPECT_FALSE(Part("Window/ButtonNegative")->activeSelf());
  EXPECT_EQ(Part("Window/ButtonPositive")->transform.position.x, 0);
  EXPECT_TRUE(game::General::ShowingModal);
  EXPECT_TRUE(ItemsModal::Showing);
}

TEST_F(ItemsModalTest, ThePositiveButtonRunsItsCallbackAndCloses) {
  ItemsModal* modal = Open();
  int yes = 0;
  // The short form of Show() leaves out the captions, which become Yes and No, and the negative
  // callback. The negative button still appears because there is a positive callback.
  modal->Show("Basket", "Basket", "Take it?", [&yes] { ++yes; });
  EXPECT_EQ(TextOf("Window/ButtonPositive/Text"), "Yes");
  EXPECT_EQ(TextOf("Window/ButtonNegative/Text"), "No");
  EXPECT_TRUE(Part("Window/ButtonNegative")->activeSelf());
  // Through the real pointer path and the button's binding.
  eng::PlayScript script(engine());
  Frames(1);
  // nullopt means the tap went through; anything else ends the test here.
  ASSERT_EQ(script.Tap("ButtonPositive"), std::nullopt);
  EXPECT_EQ(yes, 1);
  // The pointer came over the button first.
  EXPECT_EQ(hud.sounds, (std::vector<SoundFx>{SoundFx::MouseOver, SoundFx::ButtonSwitch1}));
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(game::General::ShowingModal);
  EXPECT_FALSE(ItemsModal::Showing);
}

TEST_F(ItemsModalTest, TheNegativeButtonClosesOnlyWithoutItsCallback) {
  ItemsModal* modal = Open();
  int no = 0;
  modal->Show("Basket", "Basket", "Leave it?", "Yes", "No", [] {}, [&no] { ++no; });
  // A negative callback takes the place of closing: it runs once and the panel stays up until
  // someone closes it.
  modal->OnClickNegative();
  EXPECT_EQ(no, 1);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(hud.sounds, std::vector<SoundFx>{SoundFx::ButtonClick});

  // A second panel opens while the first is still up. Having no negative callback, it closes
  // itself on the same click.
  ItemsModal* other = Open();
  other->Show("Basket", "Basket", "Leave it?", [] {});
  other->OnClickNegative();
  EXPECT_EQ(world().Find(ItemsModal::kName), &modal->gameObject());  // only the first is left
}

TEST_F(ItemsModalTest, HoverRecoloursTheButtonAndItsCaption) {
  ItemsModal* modal = Open();
  modal->Show("Basket", "Basket", "Body", nullptr);
  auto* caption = Part("Window/ButtonPositive/Text")->GetComponent<eng::Text>();
  auto* button = Part("Window/ButtonPositive")->GetComponent<eng::Image>();
  EXPECT_EQ(caption->color, modal->highlightColor);
  // At rest the button image is fully transparent and only the caption shows, in the highlight
  // colour.
  EXPECT_EQ(button->color.a, 0);
  // The handler receives only the caption and reaches the button's image from it. Entering swaps
  // the look, with a highlighted button and a black caption; leaving makes the image white at
  // alpha 0 again.
  modal->ButtonPointerEnter(caption);
  EXPECT_EQ(button->color, modal->highlightColor);
  EXPECT_EQ(caption->color, eng::Color::Black());
  EXPECT_EQ(hud.sounds, std::vector<SoundFx>{SoundFx::MouseOver});
  modal->ButtonPointerExit(caption);
  EXPECT_EQ(button->color, (eng::Color{1, 1, 1, 0}));
  EXPECT_EQ(caption->color, modal->highlightColor);
}

TEST_F(ItemsModalTest, EscapeClosesThePanel) {
  Open()->Show("Basket", "Basket", "Body", nullptr);
  Frames(1);
  // The key goes through SDL's event queue, so the engine's own input handling is part of the
  // test.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
  Frames(1);
  // The same event is sent again as a release, so that Escape does not stay held down.
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  Frames(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(ItemsModalTest, ClosingDismissesAShowingLineOnce) {
  ItemsModal* modal = Open();
  modal->Show("Basket", "Basket", "Body", nullptr);
  // Fetched before closing, because Part() cannot find the panel afterwards.
  auto* backdrop = Part("Panel")->GetComponent<eng::Image>();
  // Pretends that a line is showing, which the first Close() dismisses. The second Close() and the
  // late click must do nothing more: one dismissal and no button sound.
  hud.dialog = true;
  modal->Close();
  modal->Close();
  modal->OnClickPositive();
  EXPECT_EQ(hud.clickEmpty, 1);
  EXPECT_TRUE(hud.sounds.empty());
  EXPECT_FLOAT_EQ(backdrop->color.a, 0);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
