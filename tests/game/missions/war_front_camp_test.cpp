// The camp, the kitchen, the infirmary and the prisoner tent: the tent that talks until it is
// washed and then leads into the kitchen, the faucet and the anthill, the fake wound and the
// medic's choices, the bag swap, the prisoner's price, and the ammunition box outside the
// close-up; what the briefcase refuses stays in the room.
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/registry.h"
#include "game/missions/war/war_camp_manager.h"
#include "game/missions/war/war_infirmary_manager.h"
#include "game/missions/war/war_kitchen_manager.h"
#include "game/missions/war/war_prisoner_manager.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/war_test_fixture.h"

namespace {

using game::WarCampManager;
using game::WarinfirmaryManager;
using game::WarKitchenManager;
using game::WarPrisonerManager;

class WarFrontCampTest : public wartest::WarTest {
 protected:
  const char* FirstScene() const override { return "WarCamp"; }
  // The front is reached only after admission, so the flag is set for all the tests of this class.
  void AfterBoot() override { game::Tools::SetPrefBool("AdmissionSuccess", true); }
  WarCampManager* Camp() { return Room<WarCampManager>("WarCampManager"); }
  // The manager is looked up by its name and returned as T, so both must mean the same class.
  // Tests that enter a room again take the new pointer, since the load builds the room afresh.
  template <class T>
  T* Enter(const char* scene, const char* className) {
    Load(scene);
    return Room<T>(className);
  }
  bool Shown(const char* container, const char* name) {
    eng::GameObject* o = Child(container, name);
    return o && o->activeSelf();
  }
  // The dialog keys of the menu on screen.
  std::vector<std::string> MenuKeys() {
    // No menu on screen gives an empty list. A line without a key still adds an empty string, so
    // the list keeps the number and order of the lines shown.
    std::vector<std::string> keys;
    const auto& menu = game::HUD::Instance()->dialogController->currentOptionDialog;
    if (!menu) return keys;
    for (const auto& line : menu->optionLines) keys.push_back(line->dialogKey.value_or(""));
    return keys;
  }
  static std::string Track(eng::SkeletonAnimation* s, int track) { return s ? s->CurrentAnimationName(track) : ""; }
};

TEST_F(WarFrontCampTest, TheTentTalksUntilWashedThenLeadsIntoTheKitchen) {
  WarCampManager* camp = Camp();
  camp->ClickTent();
  EXPECT_EQ(LastDialog(), "hit.tent");
  EXPECT_TRUE(Flag("CharacterTalkedTent"));
  Dismiss();
  EXPECT_FALSE(Shown("SceneElements", "TentOpen"));

  // The empty bucket is tried first to show that it is the water that washes the tent; the refusal
  // must leave TentCleaned alone.
  Hold("BucketWar");
  Use(*camp, "BucketWar", "Tent");
  EXPECT_EQ(LastShout(), "bucket.empty");
  Dismiss();
  Hold("BucketWarWater");
  // The water is thrown at the birds, not the tent, and must wash the tent all the same: both
  // targets lead to one result.
  Use(*camp, "BucketWarWater", "Birds");
  EXPECT_TRUE(Flag("TentCleaned"));
  EXPECT_FALSE(Holds("BucketWarWater"));
  EXPECT_EQ(Track(camp->birds, 0), "fly");
  // The flag and the birds' animation change at once, but the swap of the scene elements is
  // checked only after a second, to give it time to finish.
  Seconds(1);
  EXPECT_TRUE(Shown("SceneElements", "TentOpen"));
  EXPECT_FALSE(Shown("SceneElements", "BirdShit"));

  // The next visit keeps it washed, and the tent is a door now.
  camp = Enter<WarCampManager>("WarCamp", "WarCampManager");
  // The child is used without a null check because it must still exist after the reload, switched
  // off. With this figure out of the way, the same ClickTent that opened a dialog now changes the
  // scene.
  EXPECT_FALSE(Child("Characters", "Tent")->activeSelf());
  EXPECT_FALSE(Child("Characters", "Birds")->activeSelf());
  EXPECT_FALSE(Shown("SceneElements", "BirdShit"));
  camp->ClickTent();
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "WarKitchen");
}

TEST_F(WarFrontCampTest, NothingInTheCampCanWipeTheCase) {
  // The handler that deleted every flag of the case is not offered to scene data at all.
  const eng::TypeInfo* camp = eng::Registry::Instance().Find("WarCampManager");
  ASSERT_NE(camp, nullptr);
  EXPECT_FALSE(camp->HasMethod("DeletePrefs"));
  // This positive check shows that the method lookup works, so the false result above is not just
  // the answer of a type with no methods registered.
  EXPECT_TRUE(camp->HasMethod("ClickTent"));
}

TEST_F(WarFrontCampTest, TheCampAnswersWhatCannotBeUsed) {
  struct Case {
    const char* item;
    const char* target;
    const char* shout;
  };
  // Pairs that lead nowhere, each with its own remark; only the rope on the tent falls through to
  // the general one. FaucetWar refuses a bucket that is already full, and a shut Anthill refuses
  // even the jar, which works once it is open.
  const Case cases[] = {{"FishingRod", "Birds", "use.objects.on.birds"},
                        {"Wood", "Birds", "use.objects.on.birds"},
                        {"BucketWarWater", "FaucetWar", "already.full.of.water"},
                        {"Helmet", "FaucetWar", "use.helmet.on.faucet"},
                        {"Jar", "FaucetWar", "use.jar.on.faucet"},
                        {"Jar", "Anthill", "need.snother.tool"},
                        {"Helmet", "Anthill", "need.snother.tool"},
                        {"Bucket", "Anthill", "need.snother.tool"},
                        {"JarAnts", "Anthill", "jar.full.ants"},
                        {"Rope", "Tent", "does.not.work"}};
  for (const Case& c : cases) {
    Hold(c.item);
    Use(*Camp(), c.item, c.target);
    EXPECT_EQ(LastShout(), c.shout) << c.item << " on " << c.target;
    Dismiss();
  }
  // A refusal must not move the story on, so both flags that these targets could set are checked
  // after all the cases.
  EXPECT_FALSE(Flag("TentCleaned"));
  EXPECT_FALSE(Flag("AnthillOpen"));
}

TEST_F(WarFrontCampTest, TheFaucetFillsTheBucketEvenWithAFullBriefcase) {
  Hold("BucketWar");
  // The bucket is held before the fillers go in, so the faucet has to exchange it for the full one
  // with no slot to spare.
  FillBriefcase();
  Use(*Camp(), "BucketWar", "FaucetWar");
  EXPECT_TRUE(Holds("BucketWarWater"));
  EXPECT_FALSE(Holds("BucketWar"));
}

TEST_F(WarFrontCampTest, TheShovelOpensTheAnthillAndTheJarCollectsAnts) {
  WarCampManager* camp = Camp();
  EXPECT_FALSE(Shown("SceneElements", "AnthillOpen"));
  Hold("Shovel");
  // The shovel is used up here, so AnthillOpen is the only record of the digging. The prisoner
  // tent reads the same flag to keep its shovel hidden.
  Use(*camp, "Shovel", "Anthill");
  EXPECT_TRUE(Flag("AnthillOpen"));
  EXPECT_FALSE(Holds("Shovel"));
  Seconds(1);
  EXPECT_TRUE(Shown("SceneElements", "AnthillOpen"));
  EXPECT_FALSE(Shown("SceneElements", "Anthill"));
  camp->ClickAnthill();
  EXPECT_EQ(LastShout(), "hit.anthill.open");
  Dismiss();

  // Once open, the anthill is a target with another name, AnthillOpen. The check asks only that
  // these items get a remark other than the general one, whatever its wording.
  for (const char* wrong : {"Helmet", "Bucket"}) {
    Hold(wrong);
    Use(*camp, wrong, "AnthillOpen");
    EXPECT_NE(LastShout(), "does.not.work") << wrong;
    Dismiss();
  }
  Hold("Jar");
  // The jar is exchanged for JarAnts, the item that the infirmary's wound needs.
  Use(*camp, "Jar", "AnthillOpen");
  EXPECT_TRUE(Holds("JarAnts"));
  EXPECT_FALSE(Holds("Jar"));

  camp = Enter<WarCampManager>("WarCamp", "WarCampManager");
  EXPECT_FALSE(Shown("SceneElements", "Anthill"));
  EXPECT_TRUE(Shown("SceneElements", "AnthillOpen"));
}

TEST_F(WarFrontCampTest, TheKitchenHidesWhatIsHeldOrUsedUp) {
  WarKitchenManager* kitchen = Enter<WarKitchenManager>("WarKitchen", "WarKitchenManager");
  kitchen->PickUpTomato();
  kitchen->PickUpJar();
  EXPECT_TRUE(Holds("Tomato"));
  EXPECT_TRUE(Holds("Jar"));
  // The tomato and the jar are hidden because they are held, the carrot because of this flag
  // although it was never picked up here. Each shadow is an object of its own in another container
  // and has to go with its item.
  SetFlag("CarrotsUsed");
  Enter<WarKitchenManager>("WarKitchen", "WarKitchenManager");
  for (const char* gone : {"Tomato", "Jar", "Carrot"}) EXPECT_FALSE(Shown("Items", gone)) << gone;
  for (const char* gone : {"TomatoShadow", "JarShadow", "CarrotShadow"}) {
    EXPECT_FALSE(Shown("SceneElements", gone)) << gone;
  }
}

TEST_F(WarFrontCampTest, TheMedicsMenuKeepsTheOneChoiceThatFitsTheWound) {
  struct Case {
    bool souce, ants;
    const char* kept;
  };
  // The number kept is 3, plus 1 for the sauce, plus 2 for the ants. Ants alone give 3 + 0 + 2 =
  // 5, and both give 3 + 1 + 2 = 6.
  const Case cases[] = {{false, false, "medic.options.3"},
                        {true, false, "medic.options.4"},
                        {false, true, "medic.options.5"},
                        {true, true, "medic.options.6"}};
  for (const Case& c : cases) {
    const std::vector<std::string> removed = WarinfirmaryManager::RemovedMedicOptions(c.souce, c.ants);
    // The loop below finds three of the four keys removed, so a size of 3 leaves no place for a
    // duplicate or for options 1 and 2, which have to stay in the menu.
    EXPECT_EQ(removed.size(), 3u);
    for (int i = 3; i <= 6; ++i) {
      const std::string key = "medic.options." + std::to_string(i);
      const bool gone = std::find(removed.begin(), removed.end(), key) != removed.end();
      EXPECT_EQ(gone, key != c.kept) << key;
    }
  }
}

TEST_F(WarFrontCampTest, TheFakeWoundMakesTheMedicSwapTheBag) {
  WarinfirmaryManager* room = Enter<WarinfirmaryManager>("WarInfirmary", "WarinfirmaryManager");
  room->ClickMedic();
  EXPECT_EQ(LastDialog(), "hit.medic");
  Dismiss();
  // The second talk opens the menu, the wound's three wrong choices left out.
  room->ClickMedic();
  // The whole list is compared, so the order counts too. Nothing is on the wound yet, which is why
  // option 3 is the one left between the fixed lines.
  EXPECT_EQ(MenuKeys(), (std::vector<std::string>{"medic.options.1", "medic.options.2", "medic.options.3", "medic.bye"}));
  Dismiss();
  room->ClickSerum();
  EXPECT_EQ(LastShout(), "hit.empty.bag.serum");
  Dismiss();

  Hold("JarAnts");
  // The sauce has to come first. The refused jar stays in the briefcase, and the same one is used
  // again further down without another Hold.
  Use(*room, "JarAnts", "Soldier");
  EXPECT_EQ(LastShout(), "should.use.souse.first");
  EXPECT_TRUE(Holds("JarAnts"));
  Dismiss();
  Hold("HelmetSouce");
  Use(*room, "HelmetSouce", "Soldier");
  EXPECT_TRUE(Flag("SouceUsed"));
  // The blood plays on track 1 and the ants on kAntsTrack. They are separate tracks because the
  // wound must be able to show both together.
  EXPECT_EQ(Track(room->soldier, 1), "blood-in");
  room->ClickSoldier();
  EXPECT_EQ(LastShout(), "hit.soldier.infirmary.injured");
  Dismiss();

  // The ants make the medic stare, with taps held for a moment.
  Use(*room, "JarAnts", "Soldier");
  EXPECT_TRUE(Flag("AntsUsed"));
  EXPECT_TRUE(Locked());
  EXPECT_EQ(Track(room->soldier, WarinfirmaryManager::kAntsTrack), "ants");
  EXPECT_EQ(Track(room->medic, 1), "look-start");
  // The limit is built from kLookTime with one more on top, so a change to the medic's stare moves
  // it along.
  EXPECT_TRUE(UntilUnlocked(WarinfirmaryManager::kLookTime + 1));
  Dismiss();
  room->ClickMedic();
  EXPECT_EQ(MenuKeys(), (std::vector<std::string>{"medic.options.1", "medic.options.2", "medic.options.6", "medic.bye"}));
  Dismiss();

  // The test starts the swap itself, without choosing option 6 in the menu, and then waits seven
  // seconds for the bag to change and the ants to clear.
  room->MedicChangeSerum();
  Seconds(7);
  EXPECT_TRUE(Flag("SerumFull"));
  EXPECT_TRUE(Shown("SceneElements", "FullBag"));
  EXPECT_FALSE(Shown("SceneElements", "EmptyBag"));
  // An empty name means that nothing plays on the track: the ants must be gone once the bag is
  // full.
  EXPECT_EQ(Track(room->soldier, WarinfirmaryManager::kAntsTrack), "");
  room->ClickMedic();
  EXPECT_EQ(LastShout(), "leave.him.alone");
  Dismiss();

  // A full briefcase leaves the bag hanging; with room it comes.
  FillBriefcase();
  // The refusal has to leave the bag where it hangs, since the next tap, with room in the
  // briefcase, must still be able to take it.
  room->ClickSerum();
  EXPECT_FALSE(Holds("Serum"));
  EXPECT_EQ(LastShout(), "briefcase.full");
  EmptyBriefcase();
  Frames(1);
  room->ClickSerum();
  EXPECT_TRUE(Holds("Serum"));
  Enter<WarinfirmaryManager>("WarInfirmary", "WarinfirmaryManager");
  // After the bag is taken, the next visit must not have the object at all, so the search covers
  // the world and not only SceneElements.
  EXPECT_EQ(world().Find("SerumBag"), nullptr);
}

TEST_F(WarFrontCampTest, TheRestoredInfirmaryShowsTheBagAndTheWoundAsSaved) {
  SetFlag("SouceUsed");
  SetFlag("AntsUsed");
  WarinfirmaryManager* room = Enter<WarinfirmaryManager>("WarInfirmary", "WarinfirmaryManager");
  EXPECT_EQ(Track(room->soldier, 1), "blood-in");
  EXPECT_EQ(Track(room->soldier, WarinfirmaryManager::kAntsTrack), "ants");
  EXPECT_FALSE(Shown("SceneElements", "FullBag"));
  // AntsUsed stays set, yet the ants must not come back: SerumFull outweighs it when the room is
  // restored. The two visits differ in this flag alone.
  SetFlag("SerumFull");
  room = Enter<WarinfirmaryManager>("WarInfirmary", "WarinfirmaryManager");
  EXPECT_EQ(Track(room->soldier, WarinfirmaryManager::kAntsTrack), "");
  EXPECT_TRUE(Shown("SceneElements", "FullBag"));
  EXPECT_FALSE(Shown("SceneElements", "EmptyBag"));
}

TEST_F(WarFrontCampTest, MorphineBuysTheFrequencyAndTheOpenBoxGivesOneShellAtATime) {
  WarPrisonerManager* room = Enter<WarPrisonerManager>("WarPrisoner", "WarPrisonerManager");
  room->ClickPrisoner();
  EXPECT_EQ(LastDialog(), "hit.prisoner");
  Dismiss();
  Hold("Serum");
  Use(*room, "Serum", "Prisoner");
  // The flag set by this trade is one of the two that the ammunition box asks for before its
  // wheels turn.
  EXPECT_TRUE(Flag("EnemyFrecuencyFound"));
  EXPECT_FALSE(Holds("Serum"));
  EXPECT_EQ(LastDialog(), "prisoner.give.morphine");
  Dismiss();
  room->ClickPrisoner();
  EXPECT_EQ(LastDialog(), "prisoner.thanks");
  Dismiss();

  // Setting the flag by hand skips the close-up with its wheels. The room has to be entered again
  // to show the box open.
  SetFlag("AmmoBoxOpened");
  room = Enter<WarPrisonerManager>("WarPrisoner", "WarPrisonerManager");
  EXPECT_FALSE(Shown("SceneElements", "BoxClose"));
  room->ClickBox();
  EXPECT_TRUE(Holds("Bullet"));
  room->ClickBox();
  EXPECT_EQ(LastShout(), "no.need.bullets");
  Dismiss();
  // The held shell is removed before BulletUsed is set, so the second refusal can come only from
  // the flag and not from a shell in the briefcase.
  game::HUD::Instance()->RemoveItem("Bullet");
  SetFlag("BulletUsed");
  room->ClickBox();
  EXPECT_EQ(LastShout(), "no.need.bullets");
  EXPECT_FALSE(Holds("Bullet"));
}

TEST_F(WarFrontCampTest, TheClosedBoxOpensItsCloseUp) {
  // AmmoBoxOpened is not set here, so the tap that would give a shell from the open box changes
  // the scene instead.
  Enter<WarPrisonerManager>("WarPrisoner", "WarPrisonerManager")->ClickBox();
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "WarBoxZoom");
}

TEST_F(WarFrontCampTest, ThePrisonerTentHidesWhatIsHeldOrUsed) {
  // Each item is hidden for a reason of its own: the rod because it is held with the carrot on it,
  // the shovel because the anthill is open, the helmet because the tomato was used.
  Hold("FishingRodCarrot");
  SetFlag("AnthillOpen");
  SetFlag("TomatoUsed");
  Enter<WarPrisonerManager>("WarPrisoner", "WarPrisonerManager");
  for (const char* gone : {"FishingRod", "Shovel", "Helmet"}) EXPECT_FALSE(Shown("Items", gone)) << gone;
  EXPECT_FALSE(Shown("SceneElements", "BoxOpen"));
}

}  // namespace
