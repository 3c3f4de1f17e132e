#pragma once
// The party's air-conditioner remote close up: a battery cover screwed shut, a compartment, a
// display (temperature, heating or cooling, fan speed) and five buttons. It works once the
// cover is off and the batteries are in, wedged with aluminium foil, and only in the living
// room; once heating, and once at 27 degrees, it stays there.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/drug/drug_panel.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class RemoteControlModal : public DrugPanel {
 public:
  static constexpr const char* kName = "RemoteControlModal";
  static constexpr int kMinTemp = 16, kMaxTemp = 27, kHotAbove = 26;

  // Scene data: the parts' paths below the panel.
  std::string temperatureObject = "RemoteControl/Display/Temperature";
  std::string heatObject = "RemoteControl/Display/Heat", coldObject = "RemoteControl/Display/Cold";
  std::string fanSpeedLowObject = "RemoteControl/Display/FanSpeedLow";
  std::string fanSpeedMedObject = "RemoteControl/Display/FanSpeedMed";
  std::string fanSpeedHighObject = "RemoteControl/Display/FanSpeedHigh";
  std::string coverObject = "RemoteControl/Cover", screwObject = "RemoteControl/Screw";
  std::string batteriesObject = "RemoteControl/Batteries", aluminumFoilObject = "RemoteControl/AluminumFoil";

  eng::Text* temperature = nullptr;
  eng::GameObject* heat = nullptr;
  eng::GameObject* cold = nullptr;
  eng::GameObject* fanSpeedLow = nullptr;
  eng::GameObject* fanSpeedMed = nullptr;
  eng::GameObject* fanSpeedHigh = nullptr;
  eng::GameObject* cover = nullptr;
  eng::GameObject* screw = nullptr;
  eng::GameObject* batteries = nullptr;
  eng::GameObject* aluminumFoil = nullptr;

  RemoteControlModal() : DrugPanel(kName) {}

  void Awake() override;

  void RemoveCover();
  void AddBatteries();
  void AddAluminumFoil();
  void SetupControl();  // the display as the stored settings say

  void ClickPlus();
  void ClickLess();
  void ClickMode();
  void ClickSpeed();
  void ClickPower();
  void ClickRemote();
  void ClickScrew();
  void ClickCover() {}

  static void Describe(eng::TypeBuilder<RemoteControlModal>& t);

 protected:
  void ReadState() override;
  void BeforeClose() override;

 private:
  enum class Button { Plus, Less, Mode, Speed };
  // The refusals every setting button goes through, in order; true when it may work.
  bool Accepts(Button button) const;
  void ShowCompartment();
  void SwitchOnIfReady();
  // The living room's air conditioner shows the stored temperature (the player sees both).
  void RefreshRoomDisplay();
};

}  // namespace game
