// The play-script verbs and conditions of the inventory, played through a stand-in HUD whose
// briefcase and view buttons are bound like the real ones and whose panel slides.
#include <gtest/gtest.h>

#include "engine/input/pointer_handlers.h"
#include "engine/playscript/play_script.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory_script_verbs.h"
#include "game/inventory/items_manager.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventorytest {

// The HUD's inventory half: a panel that slides for a few frames when it opens or closes.
class VerbsHud : public eng::Component, public game::InventoryHost {
 public:
  // Ten frames, so a script verb must wait out the slide: until the count is back at zero, both
  // opening and closing requests are dropped.
  static constexpr int kSlideFrames = 10;
  eng::GameObject* inventory = nullptr;
  game::Action action = game::Action::USE;
  int sliding = 0;

  // Toggles like a real briefcase button: a second press on an open panel closes it, and a press
  // during a slide does nothing. Opening resets the action to USE, so an earlier VIEW choice does
  // not carry over.
  void ShowInventory() {
    if (sliding > 0) return;
    if (inventory->activeSelf()) {
      HideInventory(false);
      return;
    }
    inventory->SetActive(true);
    sliding = kSlideFrames;
    action = game::Action::USE;
    if (auto* grid = game::GridManager::Active()) grid->ClearSelection();
  }
  void ViewItem() { action = game::Action::VIEW; }
  // Counts the slide down once a frame. Only a closing slide has work to do at zero: after
  // HideInventory sets 10, the tenth update deactivates the panel.
  void Update() override {
    if (sliding > 0 && --sliding == 0 && closing_) {
      inventory->SetActive(false);
      closing_ = false;
    }
  }

  bool IsMovingInventory() const override { return sliding > 0; }
  // Turns false as soon as closing starts, although the panel object stays active until the slide
  // ends.
  bool IsInventoryShowing() const override { return inventory->activeSelf() && !closing_; }
  game::Action GetSelectedAction() const override { return action; }
  void HideInventory(bool) override {
    if (sliding > 0) return;
    closing_ = true;
    sliding = kSlideFrames;
    action = game::Action::USE;
    if (auto* grid = game::GridManager::Active()) grid->ClearSelection();
  }

  // Registers the two methods by name, which lets the buttons refer to them as "HUD.ShowInventory"
  // and "HUD.ViewItem".
  static void Describe(eng::TypeBuilder<VerbsHud>& t) {
    t.Method("ShowInventory", &VerbsHud::ShowInventory).Method("ViewItem", &VerbsHud::ViewItem);
  }

 private:
  bool closing_ = false;
};

// A scene object that says which item was used on it.
class UseTarget : public eng::Component, public eng::IPointerClickHandler {
 public:
  // The text is built before the selection is cleared, because it reads the selected slot. With
  // BasketRope in hand on Moon it becomes "BasketRope on Moon".
  void OnPointerClick(const eng::PointerEventData&) override {
    auto* grid = game::GridManager::Active();
    if (!grid || !grid->selectedItem) return;
    gameObject().GetComponent<eng::Text>()->text = grid->selectedItem->itemName + " on " + gameObject().name;
    grid->ClearSelection();
  }
};

CASEWORK_COMPONENT(VerbsHud);
CASEWORK_COMPONENT(UseTarget);

}  // namespace inventorytest

namespace {

using game::ItemsManager;
using game::StringList;
using inventorytest::InventoryTest;

class VerbsTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    hudObject_ = &world().CreateObject("HUD", canvas);
    hudObject_->layer = eng::Layer::UI;
    verbsHud_ = &hudObject_->AddComponent<inventorytest::VerbsHud>();
    verbsHud_->inventory = panel;
    // Replaces the recording HUD that the base SetUp installed, so `hud` logs nothing in these
    // tests. The base TearDown unsets the host before it clears the world that owns this
    // component.
    game::SetInventoryHost(verbsHud_);
    Button("Briefcase", {800, -420}, "HUD.ShowInventory");
    Button("ViewButton", {-800, -420}, "HUD.ViewItem");
    eng::GameObject& moon = world().CreateObject("Moon", canvas);
    moon.layer = eng::Layer::UI;
    moon.transform.position = {800, 300};
    moon.transform.size = {160, 160};
    moon.AddComponent<eng::Image>();
    moon.AddComponent<eng::Text>();
    moon.AddComponent<inventorytest::UseTarget>();
    // Scripts start with the inventory closed, so a verb has to open it through the briefcase
    // button.
    panel->SetActive(false);
    grid->AddItem("MonsterRope");
    grid->AddItem("Basket");
    script_ = std::make_unique<eng::PlayScript>(engine());
    game::AddInventoryVerbs(*script_);
  }
  // `binding` is "<object name>.<method>", so the HUD object's name must match its first half.
  void Button(const char* name, eng::Vec2 at, const char* binding) {
    eng::GameObject& o = world().CreateObject(name, canvas);
    o.layer = eng::Layer::UI;
    o.transform.position = at;
    o.transform.size = {200, 120};
    o.AddComponent<eng::Image>();
    o.AddComponent<eng::Button>().onClick = binding;
  }
  int Run(const std::string& text) { return script_->RunText(text, "inventory.script"); }

  eng::GameObject* hudObject_ = nullptr;
  inventorytest::VerbsHud* verbsHud_ = nullptr;
  std::unique_ptr<eng::PlayScript> script_;
};

TEST_F(VerbsTest, CombineUseAndViewPlayLikeAPlayer) {
  EXPECT_EQ(Run("expect item MonsterRope\n"
                "expect no-item BasketRope\n"
                "combine MonsterRope Basket\n"
                "expect item BasketRope\n"
                "expect no-item Basket\n"
                "expect no-item MonsterRope\n"
                "use BasketRope Moon\n"
                "expect text BasketRope on Moon\n"
                "view BasketRope\n"),
            0);
  // Using the rope on Moon does not consume it: UseTarget only clears the selection.
  EXPECT_EQ(ItemsManager::GetItems(), StringList{"BasketRope"});
  // Opening and closing both reset the action to USE, so VIEW here shows that the view button was
  // pressed with the inventory already open.
  EXPECT_EQ(verbsHud_->action, game::Action::VIEW);
}

// Covers items not held, missing arguments and false expectations. Each script has one line, hence
// the ":1" in the message. The last case also needs Basket to have survived the failed combine.
TEST_F(VerbsTest, MistakesNameTheLine) {
  struct Case {
    const char* script;
  };
  const Case cases[] = {
      {"combine MonsterRope Ghost\n"},
      {"use Ghost Moon\n"},
      {"use MonsterRope\n"},
      {"view\n"},
      {"expect item Ghost\n"},
      {"expect no-item Basket\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();  // a play script reports failures on stderr
    EXPECT_EQ(Run(c.script), 1) << c.script;
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("FAILED inventory.script:1"), std::string::npos) << out;
  }
}

TEST_F(VerbsTest, ABriefcaseButtonIsNeeded) {
  // The rope and Moon are still there, which leaves the missing button as the only reason to fail.
  // The frame lets the destruction take effect before the script runs.
  world().Destroy(world().Find("Briefcase"));
  Frames(1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run("use MonsterRope Moon\n"), 1);
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("cannot open the inventory"), std::string::npos) << out;
}

}  // namespace
