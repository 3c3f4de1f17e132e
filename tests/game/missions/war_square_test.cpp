// The square and the weather machine close-up: supplies used in the square open the close-up
// and load at once, the second supply makes the next visit play the storm (input held), the
// mast's cycle (raise, strike, lower, take the flag beam) in either order with the storm, a
// strike left pending by a quit that happens on the next visit, a full briefcase keeping the
// burnt flag on the mast, and stale load requests loading nothing.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/war_weather_manager.h"
#include "game/missions/war/war_weather_zoom_manager.h"
#include "tests/game/missions/war_test_fixture.h"

namespace {

using game::WarWeatherManager;
using game::WarWeatherZoomManager;

class WarSquareTest : public wartest::WarTest {
 protected:
  const char* FirstScene() const override { return "WarWeather"; }
  WarWeatherManager* Square() { return Room<WarWeatherManager>("WarWeatherManager"); }
  WarWeatherZoomManager* Zoom() { return Room<WarWeatherZoomManager>("WarWeatherZoomManager"); }
  std::string FlagAnim() {
    eng::SkeletonAnimation* f = Square()->flag;
    return f ? f->CurrentAnimationName(0) : "";
  }
  // The flag hung on the mast (held first, as a player would).
  void HangFlag() {
    Hold("Flag");
    Use(*Square(), "Flag", "Mast");
  }
};

TEST_F(WarSquareTest, SuppliesUsedInTheSquareLoadInTheCloseUp) {
  Hold("BucketWater");
  Use(*Square(), "BucketWater", "WeatherMachine");
  Seconds(1.5f);
  ASSERT_EQ(Scene(), "WarWeatherZoom");
  EXPECT_TRUE(Flag("BucketUsed"));
  EXPECT_FALSE(Flag("MachineLoadWaterOnStart"));
  EXPECT_FALSE(Holds("BucketWater"));
  EXPECT_FALSE(Flag("ExecuteChangeWeather"));
  Zoom()->ClickWater();
  EXPECT_EQ(LastShout(), "weather.machine.hit.water.full");
  Zoom()->Back();
  Seconds(1.5f);
  ASSERT_EQ(Scene(), "WarWeather");
  Hold("Battery");
  Use(*Square(), "Battery", "WeatherMachine");
  Seconds(1.5f);
  ASSERT_EQ(Scene(), "WarWeatherZoom");
  EXPECT_TRUE(Flag("BatteryUsed"));
  EXPECT_TRUE(Flag("ExecuteChangeWeather"));
  EXPECT_TRUE(Flag("StormDone"));
}

TEST_F(WarSquareTest, TheCloseUpAnswersEachPair) {
  Load("WarWeatherZoom");
  struct Case {
    const char* item;
    const char* target;
    const char* shout;
  };
  const Case cases[] = {{"Bucket", "WeatherWater", "bucket.empty"},
                        {"BucketWater", "WeatherElectricity", "use.water.on.electricity"},
                        {"Battery", "WeatherWater", "use.electricity.on.water"}};
  for (const Case& c : cases) {
    Hold(c.item);
    Use(*Zoom(), c.item, c.target);
    EXPECT_EQ(LastShout(), c.shout) << c.item;
    EXPECT_TRUE(Holds(c.item)) << c.item;
  }
  EXPECT_FALSE(Flag("BucketUsed"));
  EXPECT_FALSE(Flag("BatteryUsed"));
}

TEST_F(WarSquareTest, AStaleLoadRequestLoadsNothing) {
  SetFlag("MachineLoadWaterOnStart");
  SetFlag("MachineLoadElectricityOnStart");
  Load("WarWeatherZoom");
  EXPECT_FALSE(Flag("MachineLoadWaterOnStart"));
  EXPECT_FALSE(Flag("MachineLoadElectricityOnStart"));
  EXPECT_FALSE(Flag("BucketUsed"));
  EXPECT_FALSE(Flag("BatteryUsed"));
}

TEST_F(WarSquareTest, TheStormPlaysOnTheNextVisitAndStrikesARaisedFlag) {
  HangFlag();
  Square()->ClickMast();
  ASSERT_TRUE(UntilUnlocked(20));
  EXPECT_EQ(FlagAnim(), "flag-2");
  Square()->ClickMast();
  EXPECT_EQ(LastShout(), "leave.there.flag.incomplete");
  SetFlag("BucketUsed");
  SetFlag("BatteryUsed");
  SetFlag("ExecuteChangeWeather");
  SetFlag("StormDone");
  Load("WarWeather");
  EXPECT_FALSE(Flag("ExecuteChangeWeather"));
  EXPECT_TRUE(Locked());
  ASSERT_TRUE(UntilUnlocked(30));
  EXPECT_EQ(LastShout(), "comment.bad.weather");
  EXPECT_TRUE(Flag("FlagMastRay"));
  EXPECT_EQ(FlagAnim(), "flag-3");
  Square()->ClickMachine();
  EXPECT_EQ(LastShout(), "no.need.to.use");
  Square()->ClickSky();
  EXPECT_EQ(LastShout(), "hit.angry.sky");
}

TEST_F(WarSquareTest, TheMastCycleAfterTheStorm) {
  SetFlag("StormDone");
  Load("WarWeather");
  HangFlag();
  EXPECT_EQ(FlagAnim(), "idle-down-2");
  // Up, and struck at once.
  Square()->ClickMast();
  EXPECT_TRUE(Flag("FlagMastTop"));
  ASSERT_TRUE(UntilUnlocked(30));
  EXPECT_TRUE(Flag("FlagMastRay"));
  EXPECT_EQ(FlagAnim(), "flag-3");
  // Down.
  Square()->ClickMast();
  EXPECT_FALSE(Flag("FlagMastTop"));
  ASSERT_TRUE(UntilUnlocked(20));
  EXPECT_EQ(FlagAnim(), "idle-down-3");
  // A full briefcase leaves the burnt flag on the mast, ready for the next tap.
  FillBriefcase();
  Square()->ClickMast();
  EXPECT_TRUE(Flag("FlagUsed"));
  EXPECT_FALSE(Holds("FlagBeam"));
  game::HUD::Instance()->RemoveItem("Filler0");
  Square()->ClickMast();
  EXPECT_TRUE(Holds("FlagBeam"));
  EXPECT_FALSE(Flag("FlagUsed"));
  EXPECT_FALSE(Flag("FlagDone"));
  Use(*Square(), "FlagBeam", "Mast");
  EXPECT_EQ(LastShout(), "hold.on.to.flag.beam");
}

TEST_F(WarSquareTest, AStrikeLeftPendingHappensOnTheNextVisit) {
  // Quit after the raise began (or during the storm): the flag is up, the sky stormy, no ray.
  SetFlag("FlagUsed");
  SetFlag("FlagMastTop");
  SetFlag("StormDone");
  Load("WarWeather");
  EXPECT_TRUE(Flag("FlagMastRay"));
  ASSERT_TRUE(UntilUnlocked(30));
  EXPECT_EQ(FlagAnim(), "flag-3");
  Square()->ClickMast();
  ASSERT_TRUE(UntilUnlocked(20));
  Square()->ClickMast();
  EXPECT_TRUE(Holds("FlagBeam"));
}

TEST_F(WarSquareTest, TheFlagOnTheMastComesBackFromItsFlags) {
  struct Case {
    bool used, top, ray;
    const char* anim;
  };
  const Case cases[] = {{false, false, false, "static"},   {true, false, false, "idle-down-2"},
                        {true, true, false, "flag-2"},     {true, false, true, "idle-down-3"},
                        {true, true, true, "flag-3"}};
  for (const Case& c : cases) {
    SetFlag("FlagUsed", c.used);
    SetFlag("FlagMastTop", c.top);
    SetFlag("FlagMastRay", c.ray);
    Load("WarWeather");
    EXPECT_EQ(FlagAnim(), c.anim) << c.anim;
  }
}

TEST_F(WarSquareTest, TheMastAnswersBeforeItHasAFlag) {
  Square()->ClickMast();
  EXPECT_EQ(LastShout(), "hit.mast");
  SetFlag("FlagDone");
  Square()->ClickMast();
  EXPECT_EQ(LastShout(), "already.have.flag");
  Hold("Tablecloth");
  Use(*Square(), "Tablecloth", "Mast");
  EXPECT_EQ(LastShout(), "use.cloth.on.mast");
  Square()->ClickSky();
  EXPECT_EQ(LastShout(), "hit.happy.sky");
}

TEST_F(WarSquareTest, TheSoldierTalksOnceThenOffersHisMenu) {
  Square()->ClickSoldierWeather();
  EXPECT_EQ(LastDialog(), "hit.soldier.weather");
  EXPECT_TRUE(Flag("CharacterTalkedSoldierWeather"));
  SetFlag("StormDone");
  Square()->ClickSoldierWeather();
  EXPECT_EQ(LastDialog(), "hit.soldier.weather.done");
}

}  // namespace
