#pragma once
// A headless engine for the scene script base: a fresh save store bound to Tools, every link of
// the base to the HUD, the controllers and the presenter recorded as a line in calls(), a grid
// in every room, and loose inventory slots and tappable objects made on demand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/runtime/engine.h"
#include "game/scene/base_manager.h"

namespace basetest {

// A panel that records each operation called on it as "<object>.<operation>".
class FakePanel : public eng::Component {
 public:
  static std::vector<std::string>& Calls();
  template <int N> void Call();
  static void Describe(eng::TypeBuilder<FakePanel>& t);
};

// A room that records what reaches it.
class ProbeRoom : public game::BaseManager {
 public:
  std::vector<std::string> combinations;  // what reached DoCombination
  int restores = 0;
  void Start() override { StartMissionBase(); EnterRoom(); }
  void RestoreSceneState() override { ++restores; }
  void DoCombination(game::GridItem* item1, game::Interactable* item2) override {
    combinations.push_back(GetCombination(item1, item2));
  }
  // The protected vocabulary, for the tests.
  using BaseManager::EnterRoom;
  using BaseManager::InitPickableObject;
  using BaseManager::ShowElementIf;
  using BaseManager::HideElementIf;
  using BaseManager::SetFlagAndProgress;
  using BaseManager::FadeInElement;
  using BaseManager::Element;
};

class BaseFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds a scene of this name from `objects` (a JSON list) and an inventory grid; the probe
  // room on "ProbeRoom" is added unless withRoom is false.
  void LoadRoom(const std::string& scene, nlohmann::json objects = nlohmann::json::array(), bool withRoom = true);
  ProbeRoom* room() const;
  game::GridManager* grid() const;
  // An inventory slot holding `item`, and a tappable scene object named `name`.
  game::GridItem* Slot(const std::string& item);
  game::Interactable* Thing(const std::string& name);
  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 30.f + 0.5f)); }
  void Play(const char* mission);
  // calls() lines starting with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

  eng::Engine& engine() { return *engine_; }
  eng::World& world() { return engine_->world(); }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::vector<std::string> calls_;
  float density_ = 0;
};

// Scene data helpers.
nlohmann::json Obj(const std::string& name, nlohmann::json children = nlohmann::json::array(), bool active = true);
nlohmann::json Sprite(const std::string& name, bool active = true, const std::string& tag = "");

}  // namespace basetest
