#pragma once
// The main menu's scene script: continue, new game, missions, settings, exit and the players'
// chat; it owns the game-wide keys that decide where continue resumes and whether the intro
// still has to be shown. Not a room: no HUD, no inventory.
#include <vector>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
}

namespace game {

class GenericUIModal;

class MenuManager : public eng::Component {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr int kRateEvery = 3;      // the rate prompt comes on every third check
  static constexpr int kRateDeclines = 5;   // declined this often, it never comes again

  eng::GameObject* continueButton = nullptr;
  eng::GameObject* levelSelectButton = nullptr;
  eng::GameObject* exitButton = nullptr;
  GenericUIModal* exitModal = nullptr;

  void OnClickContinue();
  void OnClickNewGame();
  void DoNewGame();
  void OnClickMissions();
  void LoadIntro();
  void OnClickSettings();
  void OnClickExit();
  void ShowExitModal();
  void DoExit();
  void OnClickDiscord();
  void CheckForRate();
  void StartGameplay();
  // The room the player was last in, as Continue opens it (the credits use it to go back).
  static void ResumeLastRoom();

  void Awake() override;
  void Update() override;

  static void Describe(eng::TypeBuilder<MenuManager>& t);

 private:
  void ShowMenuButtons(bool show);
  // The shown buttons of the column, one under another with no gap where one is hidden,
  // centred on the column's middle.
  void StackMenuButtons();
  static constexpr const char* kColumn[] = {"Continue", "NewGame", "Missions", "Settings", "Exit"};
  std::vector<eng::GameObject*> column_;
  std::vector<float> columnSlots_;
};

}  // namespace game
