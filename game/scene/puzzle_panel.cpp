#include "game/scene/puzzle_panel.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "game/scene/room_links.h"
#include "game/state/general.h"

namespace game {

void PuzzlePanel::Awake() {
  counted_ = true;
  ++openCount_;
  General::ShowingModal = true;
  ReadState();
}

void PuzzlePanel::Show() {
  RoomLinks::KillDialog();
  OnShown();
}

void PuzzlePanel::Close() {
  if (!gameObject().IsDestroyed()) world().Destroy(&gameObject());
}

void PuzzlePanel::Update() {
  if (engine().input().GetKeyUp(eng::keys::Escape)) Close();
}

void PuzzlePanel::OnDestroy() {
  // The panel's routines stop with it (the engine's rule); its lock goes here, before anything
  // the panel's own clean-up might wait for.
  OnStopped();
  inputLock_.Release();
  if (counted_) {
    counted_ = false;
    if (--openCount_ == 0) General::ShowingModal = false;
  }
}

void PuzzlePanel::After(float seconds, std::function<void()> work) { StartRoutine(AfterRoutine(seconds, std::move(work))); }

eng::Routine PuzzlePanel::AfterRoutine(float seconds, std::function<void()> work) {
  co_await eng::WaitSeconds{seconds};
  if (work) work();
}

}  // namespace game
