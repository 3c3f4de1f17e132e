#pragma once
// The game controller: the game-wide input of a mission (hotspot reveal, hint key, view/use keys,
// the tap mark), the one-line shout every room uses, pause, and the end of a mission.
// SetupSuccessState is the one way a mission is completed and handed to the interview.
//
// One instance, built from "Prefabs/GameController" by Instance() and kept across scenes; any
// later one destroys itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"

namespace game {

class GridManager;

class GameController : public eng::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/GameController";
  static constexpr const char* kName = "GameController";
  static constexpr const char* kPausePrefab = "Prefabs/Common/PauseModal";
  static constexpr const char* kTapMarkPrefab = "Prefabs/Common/TapMark";
  static constexpr float kTapMarkSeconds = 0.5f;
  static constexpr int kTapMarkSortingOrder = 10;

  // The one controller, built when missing; nullptr without an engine or a prefab (logged).
  static GameController* Instance();
  static GameController* Existing() { return instance_; }
  static void Destroy();
  // Only makes sure the controller exists.
  void Run() {}

  // The scene object under a pressed finger; cleared when a room starts.
  std::optional<std::string> enteredKey;
  // The HUD's grid (refreshed every frame: the HUD may come after the controller).
  GridManager* gridManager = nullptr;
  bool newHint = false;

  // ---- shouts through the HUD's dialogue presenter
  void Shout(std::string_view key);
  void Shout(std::string_view key, const std::vector<std::string>& pars);
  // A tap that only moves a showing dialogue on.
  void DefaultHit();

  // ---- the end of a mission (game_controller_finish.cpp)
  // The exit control of a mission's rooms: back to its entrance scene.
  void ClickFinishMission();
  // The mission is complete: recorded, the next one unlocked, and on to the interview.
  void SetupSuccessState();
  // pValue modulo the number of missions, never negative.
  static int GetIndex(int pValue);
  // The end by police processing.
  void FinishMission();
  void ProcesGeneralFinish(std::string_view scene);
  void ProcessSucceed();

  // ---- pause
  void ShowPauseModal();
  void EndPauseModal();

  // ---- taps
  // True for a single finger that has just lifted (and was not part of a multi-touch).
  bool CheckForSingleTouch();
  void ShowTapMark();

  // ---- hints: the pager icon, the key "H" and the "Pager" slot
  void RequestHint(bool clicked);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<GameController>& t);

 private:
  void Initialize();
  void RequestHintClicked() { RequestHint(true); }

  static inline GameController* instance_ = nullptr;
};

}  // namespace game
