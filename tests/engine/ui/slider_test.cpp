// Slider: value from a press and a drag on the track, clamping and whole numbers, the handle
// placed along the track and picked up without a jump, the filled part of the track,
// directions, change notifications.
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "tests/engine/input/pointer_fixture.h"

namespace {

using eng::GameObject;
using eng::Slider;
using eng::Vec2;
using pointertest::PointerTest;

// Drives a slider with simulated taps and drags, or through its setters, then checks the value,
// the handle's position and the notifications. SliderTest builds a track with a handle child and
// records each value its listener receives in `seen`; VolumePanel stands at the other end of a
// text binding and counts its calls. The parameterised suite reuses that fixture for the four
// directions. Two tests go further: one adds a fill image, the other builds sliders from scene
// data instead of using the prepared one.
class VolumePanel : public eng::Component {
 public:
  int changes = 0;
  void SliderMusicChanged() { ++changes; }
  // The string is the part after the dot in a binding such as "Panel.SliderMusicChanged". Change
  // it and the binding in ListenersHearOnlyChanges together.
  static void Describe(eng::TypeBuilder<VolumePanel>& t) { t.Method("SliderMusicChanged", &VolumePanel::SliderMusicChanged); }
};

}  // namespace

CASEWORK_COMPONENT(VolumePanel);

namespace {

// A 400 x 40 track centred on the canvas origin (x from -200 to 200) with a handle.
class SliderTest : public PointerTest {
 protected:
  // The track sits at y 100, so pointer positions in the tests use that height to hit it. The
  // listener captures this and writes to `seen`, so a test that prepares a value with SetValue has
  // to clear the list first if it wants only later changes.
  void SetUp() override {
    PointerTest::SetUp();
    GameObject& o = Ui("Music", {0, 100}, {400, 40});
    handle = &Ui("Handle", {0, 0}, {30, 60}, &o);
    slider = &o.AddComponent<Slider>();
    slider->AddListener([this](float v) { seen.push_back(v); });
  }
  // With the default range and direction, value v puts the handle at v * 400 - 200: 0 is at -200,
  // 0.5 at 0 and 1 at 200.
  float HandleX() const { return handle->WorldPosition().x; }
  Slider* slider = nullptr;
  GameObject* handle = nullptr;
  std::vector<float> seen;
};

TEST_F(SliderTest, PressOnTheTrackJumpsThereAndDragFollows) {
  // x 100 lies 300 of 400 px along the track, hence 0.75.
  Tap({100, 100});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_FLOAT_EQ(HandleX(), 100);
  // The press at -100 is well away from the handle, which now covers 85 to 115, so it jumps there
  // first. The drag ends at 150, 350 of 400 px along, which is 0.875; the 10 px of vertical
  // movement has no effect.
  DragMouse({-100, 100}, {150, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.875f);
  EXPECT_FLOAT_EQ(HandleX(), 150);
  EXPECT_FLOAT_EQ(seen.front(), 0.75f);
  EXPECT_FLOAT_EQ(seen.back(), 0.875f);
}

TEST_F(SliderTest, DragPastTheEndsClamps) {
  // 600 is 400 px beyond the right end at 200. Both the value and the handle have to stop at the
  // end.
  DragMouse({0, 100}, {600, 100});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(HandleX(), 200);
  DragMouse({0, 100}, {-900, 300});  // the pointer may leave the track once dragging
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(HandleX(), -200);
}

// The press keeps its offset from the handle's centre. At 0.5 the centre is at 0, the press at 10
// is 10 px off it, and the release at 60 therefore puts the centre at 50: 250 / 400 = 0.625.
// Without the offset the handle would land at 60 and the value would be 0.65.
TEST_F(SliderTest, HandleIsPickedUpWhereItIs) {
  slider->SetValue(0.5f);
  seen.clear();
  // Grab the handle 10 px right of its centre and move 50 px: the value moves by 50 px only.
  DragMouse({10, 100}, {60, 100});
  EXPECT_FLOAT_EQ(HandleX(), 50);
  EXPECT_FLOAT_EQ(slider->value(), 0.625f);
}

TEST_F(SliderTest, RangeAndWholeNumbers) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Tap({-130, 100});  // 0.175 of the way: 1.75 rounds to 2
  EXPECT_FLOAT_EQ(slider->value(), 2);
  // The handle follows the rounded value, not the pointer: 2 of 10 is 0.2, so it snaps to 0.2 *
  // 400 - 200 = -120 although the tap was at -130.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
  EXPECT_FLOAT_EQ(HandleX(), -120);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10);
}

// Three sets, one notification: the second 0.3 changes nothing and the 0.6 is set silently. The
// silent set still has to move the value and the handle, here to 0.6 * 400 - 200 = 40.
TEST_F(SliderTest, ListenersHearOnlyChanges) {
  slider->onValueChanged = "Panel.SliderMusicChanged";
  // The panel is created after the binding is set, so the name has to be resolved later than the
  // assignment.
  auto& panel = world.CreateObject("Panel").AddComponent<VolumePanel>();
  slider->SetValue(0.3f);
  slider->SetValue(0.3f);
  slider->SetValueWithoutNotify(0.6f);
  EXPECT_EQ(panel.changes, 1);
  EXPECT_EQ(seen, std::vector<float>{0.3f});
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
  EXPECT_FLOAT_EQ(HandleX(), 40);
}

TEST_F(SliderTest, BadBindingAndBadValuesAreLogged) {
  slider->onValueChanged = "Nobody.Listens";
  eng::log::Capture log;
  // A binding without a receiver costs a warning only; the value is still set and the code
  // listener still hears it.
  slider->SetValue(0.5f);
  EXPECT_TRUE(log.Contains("Nobody")) << log.text();
  EXPECT_EQ(seen, std::vector<float>{0.5f});
  // NaN compares false with both limits, so a plain clamp would not catch it. The slider has to
  // keep 0.5 and add the second of the two warnings.
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 2);
}

struct DirectionCase {
  const char* direction;
  Vec2 tap;  // canvas point
  float value;
};

const DirectionCase kDirections[] = {
    {"leftToRight", {100, 100}, 0.75f},
    {"rightToLeft", {100, 100}, 0.25f},
    {"bottomToTop", {0, 110}, 0.75f},
    {"topToBottom", {0, 110}, 0.25f},
};

// GoogleTest finds this by name and prints the direction in failure messages instead of the
// struct's raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.direction; }

class SliderDirections : public SliderTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(SliderDirections, ValueRunsAlongTheDirection) {
  GameObject& o = slider->gameObject();
  // The direction goes in as text through the registry, so the spelling used in scene data is
  // tested as well.
  eng::Registry::Instance().ApplyFields(*slider, {{"direction", GetParam().direction}}, "test");
  // The vertical cases, "bottomToTop" and "topToBottom", use a square spanning y 80 to 120. A tap
  // at 110 is 30 of 40 px up: 0.75 from the bottom, 0.25 from the top.
  if (GetParam().direction[0] == 'b' || GetParam().direction[0] == 't') o.transform.size = {40, 40};
  Tap(GetParam().tap);
  EXPECT_FLOAT_EQ(slider->value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(All, SliderDirections, ::testing::ValuesIn(kDirections));

TEST_F(SliderTest, TheFillImageShowsTheFilledPartOfTheTrack) {
  // The fill is added after the slider component, so the slider has to pick up a child that
  // arrives late.
  GameObject& fill = Ui("Fill", {0, 0}, {400, 40}, &slider->gameObject());
  auto& image = fill.AddComponent<eng::Image>();
  image.fillMethod = eng::FillMethod::Horizontal;
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
  slider->SetValueWithoutNotify(0.8f);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.8f) << "also when set without telling the listeners";
  EXPECT_FALSE(image.fillFromEnd);
  // Assigning the direction is only a field write; the image is checked after the next SetValue,
  // which passes both the amount and the end on to it.
  slider->direction = eng::SliderDirection::RightToLeft;
  slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
  EXPECT_TRUE(image.fillFromEnd) << "a reversed slider fills from its far end";
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider->interactable = false;
  Tap({100, 100});
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_TRUE(seen.empty());
}

TEST_F(SliderTest, SceneDataIsClampedWhenBuilt) {
  // The value 9 lies above maxValue 5, so building has to clamp it, and without a warning. The
  // track is 200 wide and runs right to left, so a full slider has its handle at the left end, x
  // -100.
  const nlohmann::json data = {
      {"name", "Sfx"},
      {"layer", "ui"},
      {"size", {200, 20}},
      {"components", {{{"type", "Slider"}, {"minValue", 0}, {"maxValue", 5}, {"value", 9}, {"direction", "rightToLeft"}}}},
      {"children", {{{"name", "Handle"}}}}};
  eng::log::Capture log;
  GameObject* o = world.Instantiate(data, canvas, "test");
  ASSERT_NE(o, nullptr);
  const auto* s = o->GetComponent<Slider>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->value(), 5);
  EXPECT_EQ(s->direction, eng::SliderDirection::RightToLeft);
  EXPECT_FLOAT_EQ(o->Find("Handle")->WorldPosition().x, -100);
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << log.text();

  const nlohmann::json bad = {{"name", "Bad"},
                              {"layer", "ui"},
                              {"components", {{{"type", "Slider"}, {"direction", "sideways"}}}}};
  // An unknown direction does not stop the object from being built; the bad word only has to turn
  // up in the log.
  ASSERT_NE(world.Instantiate(bad, canvas, "test"), nullptr);
  EXPECT_TRUE(log.Contains("sideways")) << log.text();
}

}  // namespace
