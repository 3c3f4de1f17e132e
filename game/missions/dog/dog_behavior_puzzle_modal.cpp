/*
 * Restores, turns and saves the outer ring. ReadState loads the angle and the sector order or
 * falls back to defaults; Turn then changes both together, stores them and lets a tween bring the
 * picture to the new angle. The inner ring is only looked up and given its default order.
 */
#include "game/missions/dog/dog_behavior_puzzle_modal.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/ui_alpha.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {

void DogBehaviorPuzzleModal::Awake() {
  gameObject().name = kName;
  ring1 = gameObject().Find(ring1Path);
  ring2 = gameObject().Find(ring2Path);
  if (!ring1) eng::log::Warning("DogBehaviorPuzzleModal: no outer ring at ", ring1Path);
  PuzzlePanel::Awake();
  Tools::AddProgressPref(PrefsKeysDog::WheelOpened, 1);
}

void DogBehaviorPuzzleModal::ReadState() {
  // Sizes are compared first because this form of is_permutation reads as many elements from the
  // default list as the saved one has.
  const IntList saved = Tools::GetPrefIntArray(PrefsKeysDog::Ring1);
  // A saved order that is not a turn of the ten sectors is damage: start from the default.
  ring1List =
      saved.size() == defRing1List.size() && std::is_permutation(saved.begin(), saved.end(), defRing1List.begin())
          ? saved
          : defRing1List;
  ring2List = defRing2List;
  currentAngle1 = Tools::GetPrefFloat(PrefsKeysDog::Ring1Angle, ring1 ? ring1->transform.rotation : 0.f);
  if (ring1) ring1->transform.rotation = currentAngle1;
}

void DogBehaviorPuzzleModal::OnShown() {
  ui::SetAlpha(gameObject().Find(backdropPath), 0.5f);
}

void DogBehaviorPuzzleModal::RotateRing() {
  const float half = static_cast<float>(engine().viewport().screenWidth / 2);
  // A tap exactly on the middle counts as right.
  Turn(engine().input().pointerPosition().x < half);
}

void DogBehaviorPuzzleModal::Turn(bool left) {
  RoomLinks::ClearSelectedItem();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::PadlockMove);
  float angle = currentAngle1 + (left ? -rotatingAngle : rotatingAngle);
  // A full turn starts again at zero: 324 + 36 = 360 becomes 0, and so does -360. Written as a
  // negation, the test also resets an angle that is not a number.
  if (!(angle > -360.f && angle < 360.f)) angle = 0;
  currentAngle1 = angle;
  if (!ring1List.empty()) {
    if (left) {
      // Rotating through reverse iterators moves the last sector to the front: the default 11, 3,
      // ... 8, 9 becomes 9, 11, 3, ... 8.
      std::rotate(ring1List.rbegin(), ring1List.rbegin() + 1, ring1List.rend());
    } else {
      std::rotate(ring1List.begin(), ring1List.begin() + 1, ring1List.end());
    }
  }
  {
    Tools::SaveScope save;
    Tools::SetPrefFloat(PrefsKeysDog::Ring1Angle, angle);
    Tools::SetPrefIntArray(PrefsKeysDog::Ring1, ring1List);
  }
  // The stored angle is already the target, so a tap during the tween counts from there and not
  // from the angle on screen.
  if (ring1) engine().tweens().Rotate(ring1, angle, kTurn);
}

void DogBehaviorPuzzleModal::Describe(eng::TypeBuilder<DogBehaviorPuzzleModal>& t) {
  DescribePanel(t);
  t.Field("ring1Path", &DogBehaviorPuzzleModal::ring1Path)
      .Field("ring2Path", &DogBehaviorPuzzleModal::ring2Path)
      .Field("backdropPath", &DogBehaviorPuzzleModal::backdropPath)
      .Method("RotateRing", &DogBehaviorPuzzleModal::RotateRing);
}

CASEWORK_COMPONENT(DogBehaviorPuzzleModal);

}  // namespace game
