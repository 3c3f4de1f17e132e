#pragma once
// A headless engine booted into an OldLady school room, the safe or a panel, stepped by hand,
// with a fresh store: what the school, panel and safe tests share.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/booted_game_fixture.h"

namespace oldladytest {

class SchoolTest : public missiontest::BootedGameTest {
 protected:
  const char* FirstScene() const override { return "OldLadySchoolClass"; }
  void Load(const char* scene) {
    world().LoadScene(scene);
    Frames(3);
  }
  template <class T>
  T* Room(const char* scene, const char* manager) {
    Load(scene);
    return Find<T>(manager);
  }
  std::string LastShout() { return game::HUD::Instance()->dialogController->lastShoutKey; }
  // The key of the last dialogue or menu the presenter showed.
  std::string ShownDialog() {
    game::DialogController* d = game::HUD::Instance()->dialogController;
    return d ? d->lastDialogKey() : "";
  }
  bool Active(const char* container, const char* name) {
    eng::GameObject* o = Child(container, name);
    return o && o->activeInHierarchy();
  }
  static bool Flag(const char* key) { return game::Tools::GetPrefBool(key); }
  static void SetFlag(const char* key, bool v = true) { game::Tools::SetPrefBool(key, v); }
  std::string NotibarText() {
    eng::GameObject* bar = game::HUD::Instance()->notibar;
    eng::GameObject* text = bar ? bar->Find("Text") : nullptr;
    auto* t = text ? text->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : "";
  }
};

}  // namespace oldladytest
