// The hotspot markers: transparent at a room's start, the reveal (0.3 s in, 2 s shown, 0.3 s
// out), hiding in 0.2 s or at once, and when the reveal is refused.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "tests/game/scene/scene_visual_fixture.h"
#include "tests/game/state/test_input_lock.h"

namespace scenetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

// Steps the marker reveal by whole frames and reads the markers' alpha just before and just after
// each change of phase. Scene builds tagged markers named Thing0Spot, Thing1Spot and so on under
// one group, runs a frame, then makes them transparent, so every test starts from alpha 0. The
// tests compare that alpha with the showing flag, which stays set through the fade out of a full
// reveal but drops at once on a hide.
class SpotlightsTest : public SceneVisualFixture {
 protected:
  void Scene(int markers = 3) {
    json spots = json::array();
    for (int i = 0; i < markers; ++i) {
      json m = {{"name", "Thing" + std::to_string(i) + "Spot"},
                {"tag", "Spotlight"},
                {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/UI/Hotspot/Spot"}}}}};
      spots.push_back(m);
    }
    Build(json::array({Group("Spotlights", spots)}));
    Frames(1);
    Tools::InitSpotlights();
  }
  // The alpha shared by every marker (fails when they differ).
  float Alpha() {
    const auto markers = world().FindWithTag("Spotlight");
    // Takes the first marker as the reference, so at least one must be found; a scene built with
    // no markers must not call this.
    float a = markers.front()->GetComponent<eng::Graphic>()->color.a;
    for (eng::GameObject* m : markers) EXPECT_FLOAT_EQ(m->GetComponent<eng::Graphic>()->color.a, a) << m->name;
    return a;
  }
};

TEST_F(SpotlightsTest, ARoomStartsWithEveryMarkerTransparent) {
  Scene();
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(SpotlightsTest, TheRevealSequence) {
  Scene();
  Tools::ShowSpotlights();
  EXPECT_TRUE(Tools::showingSpotlights);
  Frames(FramesFor(0.3f) - 1);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  Frames(2);
  EXPECT_FLOAT_EQ(Alpha(), 1) << "all in together after 0.3 s";
  // One frame past the fade in, this many more stop two frames before the 2 s are over. The three
  // frames after that step just across the edge into the fade out.
  Frames(FramesFor(2.f) - 3);
  EXPECT_FLOAT_EQ(Alpha(), 1) << "shown for 2 s";
  EXPECT_TRUE(Tools::showingSpotlights);
  Frames(3);
  EXPECT_LT(Alpha(), 1) << "then out";
  Frames(FramesFor(0.3f) - 2);
  EXPECT_TRUE(Tools::showingSpotlights) << "still fading";
  Frames(2);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(Tools::showingSpotlights);
}

TEST_F(SpotlightsTest, ASecondRevealStartsOver) {
  Scene();
  Tools::ShowSpotlights();
  Seconds(1.5f);
  Tools::ShowSpotlights();
  // The first reveal is now 3.5 s old and would have ended at 2.6 s. The second is at 2 s, inside
  // its full phase, which lasts until 2.3 s.
  Seconds(2.f);
  EXPECT_FLOAT_EQ(Alpha(), 1) << "the first sequence no longer runs";
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(SpotlightsTest, HideFadesOutIn02SecondsAndForceHideAtOnce) {
  Scene();
  Tools::ShowSpotlights();
  Seconds(0.5f);
  Tools::HideSpotlights();
  EXPECT_FALSE(Tools::showingSpotlights);
  // Stops one frame short of the 0.2 s, so the markers must still be partly visible; the two
  // frames that follow cross the end.
  Frames(FramesFor(0.2f) - 1);
  EXPECT_GT(Alpha(), 0);
  Frames(2);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(Alpha(), 0) << "the reveal was killed";

  Tools::ShowSpotlights();
  Seconds(0.5f);
  Tools::ForceHideSpotlights();
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(Tools::showingSpotlights);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(SpotlightsTest, NoRevealWhileLostOrDuringAScriptedSequence) {
  Scene();
  showingLost_ = true;
  Tools::ShowSpotlights();
  // Cleared before the second attempt, so that the input lock alone has to refuse that one.
  showingLost_ = false;
  testsupport::TestInputLock().Hold();
  Tools::ShowSpotlights();
  testsupport::TestInputLock().Release();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(Tools::showingSpotlights);
}

TEST_F(SpotlightsTest, ARoomWithoutMarkersDoesNotClaimToShowThem) {
  Scene(0);
  Tools::ShowSpotlights();
  EXPECT_FALSE(Tools::showingSpotlights);
  Tools::HideSpotlights();
  Frames(2);
}

TEST_F(SpotlightsTest, SwitchedOffMarkersAreLeftAlone) {
  Scene();
  Find("Thing1Spot")->SetActive(false);
  Tools::ShowSpotlights();
  Seconds(1);
  // Goes through the parent because a search from the world does not find a switched-off object,
  // while a search below a parent does.
  EXPECT_FLOAT_EQ(Find("Spotlights")->Find("Thing1Spot")->GetComponent<eng::Graphic>()->color.a, 0);
  // Takes the name without its "Spot" ending and switches the marker on, which is why the world
  // search on the next line finds it again.
  EXPECT_NE(Tools::SetSpotlightActive("Thing1"), nullptr);
  EXPECT_TRUE(Find("Thing1Spot") != nullptr);
}

}  // namespace
}  // namespace scenetest
