// The Monster case's record: what the framework knows of it.
#include "game/missions/monster/monster_case.h"
#include "game/missions/monster/monster_names.h"
#include "game/missions/monster/prefs_keys_monster.h"
#include "game/state/cases.h"

namespace game {
namespace {

CaseRecord MonsterRecord() {
  CaseRecord r;
  r.name = MonsterCase::Name;
  r.slot = 0;
  r.itemOnItemRank = 3;
  r.firstScene = MonsterScenes::MonsterDoors;
  r.scenes = {MonsterScenes::MonsterDoors, MonsterScenes::MonsterRoom};
  r.totalPrefs = PrefsKeysMonster::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysMonster::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {PickedItem(Monster::MonsterRope), PickedItem(Monster::Basket), PickedItem(Monster::BasketRope),
            PrefsKeysMonster::RopeBasketUsed, PrefsKeysMonster::MonsterTrapped};
  r.combinations = {Cases::Pair(Monster::MonsterRope, Monster::Moon),   Cases::Pair(Monster::MonsterRope, Monster::Boy),
                    Cases::Pair(Monster::MonsterRope, Monster::Basket), Cases::Pair(Monster::Basket, Monster::Moon),
                    Cases::Pair(Monster::Basket, Monster::Boy),         Cases::Pair(Monster::BasketRope, Monster::Moon),
                    Cases::Pair(Monster::BasketRope, Monster::Boy)};
  r.itemsCombinations = DoMonsterItemsCombinations;
  r.machineAnimation = "kid";
  r.policeArrowsOff = false;
  r.hintsRepeatUnseenLine = false;  // the tutorial case walks its hint lines straight on
  r.interview.group = "MonsterGroup";
  r.interview.speakers = {Monster::Boy, "Mother"};
  r.hud.tutorialScene = MonsterScenes::MonsterRoom;
  // At step 7 the rope has already been tied to the basket, so the trap is what is in hand.
  r.hud.tutorialItemsInHand = {{7, Monster::BasketRope}, {14, Monster::BasketRope}, {20, Monster::MonsterRope}};
  return r;
}

}  // namespace

CASEWORK_CASE(MonsterRecord);

}  // namespace game
