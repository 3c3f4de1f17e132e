/*
 * Runs a lock of four number wheels. Start finds the digit texts and points the resume entries at
 * the prisoner tent; each button press then passes two story checks, turns one wheel and compares
 * all four with the combination. What is dialled lives only in those texts, while an opened box is
 * remembered by its flag.
 */
#include "game/missions/war/war_box_zoom_manager.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/state/tools_state.h"

namespace game {

void WarBoxZoomManager::Start() {
  WarBaseManager::Start();
  but1 = FindText(but1Object);
  but2 = FindText(but2Object);
  but3 = FindText(but3Object);
  but4 = FindText(but4Object);
  {
    // These three writes stand in for EnterFrontRoom and must name the same room, for the front's
    // door, the case and the whole game.
    Tools::SaveScope save;
    Tools::SetPrefString(PrefsKeysWar::LastScenePlayedWar, WarScenes::WarPrisoner);
    Tools::SetPrefString("LastScenePlayedGlobal" + std::string(WarCase::Name), WarScenes::WarPrisoner);
    Tools::SetPrefGlobalString("LastScenePlayedGlobal", WarScenes::WarPrisoner);
  }
  RestoreSceneState();  // nothing to restore: the wheels show the digits the scene gives them
}

eng::Text* WarBoxZoomManager::FindText(const std::string& path) const {
  eng::GameObject* o = FindObject(path);
  eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
  if (!t) eng::log::Warning(typeName(), ": no wheel text at ", path);
  return t;
}

eng::Text* WarBoxZoomManager::Wheel(int num) const {
  // The sign only gives the direction, so 3 and -3 both pick but3. Anything outside 1 to 3, even
  // 0, falls to but4.
  switch (std::abs(num)) {
    case 1: return but1;
    case 2: return but2;
    case 3: return but3;
    default: return but4;
  }
}

std::string WarBoxZoomManager::NextDigit(const std::string& digit, int num) {
  // Anything but a digit on a wheel reads as 0.
  const int d = (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') ? digit[0] - '0' : 0;
  // Adding 9 steps down without going below zero: 4 gives 13 % 10 = 3, and 0 gives 9.
  const int next = num > 0 ? (d + 1) % 10 : (d + 9) % 10;
  return std::string(1, static_cast<char>('0' + next));
}

bool WarBoxZoomManager::ShowsFrecuency() const {
  const std::array<eng::Text*, 4> wheels{but1, but2, but3, but4};
  for (size_t i = 0; i < wheels.size(); ++i) {
    // A wheel whose text was not found counts as wrong, so the box cannot open without it.
    if (!wheels[i] || wheels[i]->text != Frecuency[i]) return false;
  }
  return true;
}

void WarBoxZoomManager::ClickButton(int num) {
  if (!Flag(PrefsKeysWar::EnemyFrecuencyFound)) {
    GameShout("should.find.frecuency.first");
    return;
  }
  if (!Flag(PrefsKeysWar::CheckedBoxCombination)) {
    GameShout("should.find.combination.first");
    return;
  }
  PlaySound(SoundFx::PadlockMove);
  eng::Text* wheel = Wheel(num);
  if (!wheel) return;
  wheel->text = NextDigit(wheel->text, num);
  // After the box is open the wheels still turn, but dialling 4, 7, 1, 9 again neither counts
  // progress twice nor leaves the room.
  if (!ShowsFrecuency() || Flag(PrefsKeysWar::AmmoBoxOpened)) return;
  PlaySound(SoundFx::DoorCabinetOpen);
  SetFlagAndProgress(PrefsKeysWar::AmmoBoxOpened);
  LoadScene(WarScenes::WarPrisoner);
}

void WarBoxZoomManager::ClickClock() { GameShout("clock.not.working"); }
void WarBoxZoomManager::ClickNumbers() { GameShout("click.box.numbers"); }
void WarBoxZoomManager::Back() { LoadScene(WarScenes::WarPrisoner); }

void WarBoxZoomManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, War::WeatherWater, War::Bucket)) {
    GameShout("bucket.empty");
  } else {
    CombinationFailed();
  }
}

void WarBoxZoomManager::Describe(eng::TypeBuilder<WarBoxZoomManager>& t) {
  t.Field("but1Object", &WarBoxZoomManager::but1Object)
      .Field("but2Object", &WarBoxZoomManager::but2Object)
      .Field("but3Object", &WarBoxZoomManager::but3Object)
      .Field("but4Object", &WarBoxZoomManager::but4Object)
      .Method("ClickButton", &WarBoxZoomManager::ClickButton)
      .Method("ClickClock", &WarBoxZoomManager::ClickClock)
      .Method("ClickNumbers", &WarBoxZoomManager::ClickNumbers)
      .Method("Back", &WarBoxZoomManager::Back);
}

CASEWORK_COMPONENT(WarBoxZoomManager);

}  // namespace game
