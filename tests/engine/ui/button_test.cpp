// Button: a click runs its "Object.Method" binding and then code listeners; a bad binding is
// logged; not interactable (own flag or CanvasGroup) it does nothing; the pressed tint.
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/core/binding.h"
#include "engine/core/log.h"
#include "tests/engine/input/pointer_fixture.h"

namespace {

using eng::Button;
using eng::Color;
using eng::GameObject;
using pointertest::PointerTest;

// Stands at the far end of a "Room.Hit" binding and counts the calls that arrive.
class ButtonTarget : public eng::Component {
 public:
  int hits = 0;
  // Points at a vector owned by the test, shared with its listeners to record who ran first. It
  // stays null in tests that do not care about order.
  std::vector<std::string>* order = nullptr;
  void Hit() {
    ++hits;
    if (order) order->push_back("binding");
  }
  // The binding finds the method by this registered name, so it must match the part after the dot
  // in onClick.
  static void Describe(eng::TypeBuilder<ButtonTarget>& t) { t.Method("Hit", &ButtonTarget::Hit); }
};

}  // namespace

CASEWORK_COMPONENT(ButtonTarget);

namespace {

class ButtonTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    // The object's name is the first half of the "Room.Hit" binding, so renaming it breaks the
    // lookup.
    target = &world.CreateObject("Room").AddComponent<ButtonTarget>();
    GameObject& o = Ui("Ok", {0, 0}, {200, 80});
    button = &o.AddComponent<Button>();
    button->onClick = "Room.Hit";
  }
  ButtonTarget* target = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, ClickRunsTheBindingThenTheListeners) {
  std::vector<std::string> order;
  target->order = &order;
  button->AddListener([&] { order.push_back("listener"); });
  Tap({0, 0});
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"binding", "listener"}));
  // The button is 200 wide and reaches only to x 100, so this tap misses it.
  Tap({300, 0});
  EXPECT_EQ(target->hits, 1);
}

TEST_F(ButtonTest, BadBindingIsLoggedAndListenersStillRun) {
  button->onClick = "Room.Missing";
  int listened = 0;
  button->AddListener([&] { ++listened; });
  // Capturing starts after the bad name was assigned, so the one warning counted comes from the
  // click, which is when the binding is looked up.
  eng::log::Capture log;
  Tap({0, 0});
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 1);
  EXPECT_TRUE(log.Contains("Canvas/Ok")) << log.text();
  EXPECT_TRUE(log.Contains("Missing")) << log.text();
}

TEST_F(ButtonTest, EmptyBindingRunsOnlyListenersQuietly) {
  // An empty binding means there is none, which is not an error and must not be logged.
  button->onClick.clear();
  int listened = 0;
  button->AddListener([&] { ++listened; });
  eng::log::Capture log;
  Tap({0, 0});
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0);
}

// The ways to switch a button off: its own flag, a group on the same object, a group on the canvas
// above it, and disabling the component.
enum class Off { Flag, CanvasGroup, ParentCanvasGroup, Disabled };

class ButtonOff : public ButtonTest, public ::testing::WithParamInterface<Off> {};

TEST_P(ButtonOff, NotInteractableDoesNothing) {
  GameObject& o = button->gameObject();
  switch (GetParam()) {
    case Off::Flag: button->interactable = false; break;
    case Off::CanvasGroup: o.AddComponent<eng::CanvasGroup>().interactable = false; break;
    case Off::ParentCanvasGroup: canvas->AddComponent<eng::CanvasGroup>().interactable = false; break;
    case Off::Disabled: button->SetEnabled(false); break;
  }
  int listened = 0;
  button->AddListener([&] { ++listened; });
  const Color before = o.GetComponent<pointertest::Box>()->color;
  MouseMove(Screen({0, 0}));
  MouseDown(Screen({0, 0}));
  Step();
  EXPECT_EQ(o.GetComponent<pointertest::Box>()->color, before) << "no pressed look";
  MouseUp(Screen({0, 0}));
  Step();
  EXPECT_EQ(target->hits, 0);
  EXPECT_EQ(listened, 0);
  // Calls the method directly, without any pointer events, so Click itself has to refuse as well.
  button->Click();
  EXPECT_EQ(target->hits, 0);
}

// The values are listed by hand: a new entry in Off is tested only if it is added here and to the
// switch above.
INSTANTIATE_TEST_SUITE_P(Ways, ButtonOff, ::testing::Values(Off::Flag, Off::CanvasGroup, Off::ParentCanvasGroup, Off::Disabled));

TEST_F(ButtonTest, PressedTintWhileHeldAndOffWhenDraggedAway) {
  auto* g = button->gameObject().GetComponent<pointertest::Box>();
  g->color = {1, 0.5f, 1, 1};
  button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
  MouseMove(Screen({0, 0}));
  MouseDown(Screen({0, 0}));
  Step();
  EXPECT_TRUE(button->isPressed());
  // The tint multiplies the graphic's own colour by component: 1 * 0.5, 0.5 * 0.5, 1 * 0.5, with
  // alpha 1 * 1.
  EXPECT_EQ(g->color, (Color{0.5f, 0.25f, 0.5f, 1}));
  MouseMove(Screen({400, 0}));
  Step();
  EXPECT_EQ(g->color, (Color{1, 0.5f, 1, 1})) << "held outside looks released";
  MouseMove(Screen({0, 0}));
  Step();
  EXPECT_EQ(g->color, (Color{0.5f, 0.25f, 0.5f, 1}));
  MouseUp(Screen({0, 0}));
  Step();
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(g->color, (Color{1, 0.5f, 1, 1}));
  EXPECT_EQ(target->hits, 0) << "it was dragged, so it is no click";
}

TEST_F(ButtonTest, AMouseOverGrowsItAndAPressShrinksIt) {
  // Every expected scale is a factor of this built scale. Pressing while hovered gives built *
  // pressedScale, not a product of both factors, so repeated use cannot make the button drift in
  // size.
  const eng::Vec2 built = button->gameObject().transform.scale;
  auto scale = [this] { return button->gameObject().transform.scale.x; };
  MouseMove(Screen({0, 0}));
  Step();
  EXPECT_TRUE(button->isHovered());
  EXPECT_FLOAT_EQ(scale(), built.x * button->hoverScale);
  MouseDown(Screen({0, 0}));
  Step();
  EXPECT_FLOAT_EQ(scale(), built.x * button->pressedScale);
  MouseUp(Screen({0, 0}));
  Step();
  EXPECT_FLOAT_EQ(scale(), built.x * button->hoverScale) << "released under the mouse: hovered again";
  EXPECT_EQ(target->hits, 1);
  MouseMove(Screen({400, 0}));
  Step();
  EXPECT_FALSE(button->isHovered());
  EXPECT_FLOAT_EQ(scale(), built.x);
  button->interactable = false;
  MouseMove(Screen({0, 0}));
  Step();
  EXPECT_FLOAT_EQ(scale(), built.x) << "a button that cannot be pressed does not invite it";
}

TEST_F(ButtonTest, ColourSetWhilePressedIsKept) {
  auto* g = button->gameObject().GetComponent<pointertest::Box>();
  MouseMove(Screen({0, 0}));
  MouseDown(Screen({0, 0}));
  Step();
  // Written over the pressed tint. The release must not put back the colour from before the press,
  // or this change would be lost.
  g->color = {1, 0, 0, 1};  // e.g. a highlight from the game
  MouseUp(Screen({0, 0}));
  Step();
  EXPECT_EQ(g->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(target->hits, 1);
}

TEST_F(ButtonTest, RightClickDoesNotPress) {
  MouseMove(Screen({0, 0}));
  MouseDown(Screen({0, 0}), SDL_BUTTON_RIGHT);
  Step();
  EXPECT_FALSE(button->isPressed());
  MouseUp(Screen({0, 0}), SDL_BUTTON_RIGHT);
  Step();
  EXPECT_EQ(target->hits, 0);
}

TEST_F(ButtonTest, TapOnTheCaptionClicksTheButton) {
  // The caption is a child lying over the button, so the finger lands on it and the click has to
  // pass up to the parent.
  Ui("Caption", {0, 0}, {150, 40}, &button->gameObject());
  Finger(SDL_FINGERDOWN, 1, Screen({10, 0}));
  Step();
  Finger(SDL_FINGERUP, 1, Screen({10, 0}));
  Step();
  EXPECT_EQ(target->hits, 1);
}

TEST_F(ButtonTest, ListenerMayRemoveListenersWhileRunning) {
  int second = 0;
  // The first tap must still reach the second listener although the list is emptied during the
  // run, and without using a destroyed callback. The second tap finds no listeners, so the count
  // stays at 1.
  button->AddListener([&] { button->RemoveAllListeners(); });
  button->AddListener([&] { ++second; });
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(second, 1);
}

TEST_F(ButtonTest, FieldsComeFromSceneData) {
  const nlohmann::json data = {
      {"name", "Back"},
      {"layer", "ui"},
      {"components", {{{"type", "Button"}, {"onClick", "Room.Hit"}, {"interactable", false}}}}};
  GameObject* o = world.Instantiate(data, canvas, "test");
  ASSERT_NE(o, nullptr);
  auto* b = o->GetComponent<Button>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->onClick, "Room.Hit");
  EXPECT_FALSE(b->interactable);
  // Click obeys this flag, so it has to be turned on before the call below. That call runs the
  // button's own Click by name, which in turn runs Room.Hit.
  b->interactable = true;
  EXPECT_TRUE(eng::InvokeBinding(world, "Back.Click").ok);
  EXPECT_EQ(target->hits, 1);
}

}  // namespace
