#pragma once
// Close-up of the ammunition box: four number wheels, each turned up or down by its buttons
// (ClickButton(±wheel) in the scene data). They turn only once the prisoner has named the
// enemy's frequency and the radio has given the combination; the right four digits open the
// box and return to the prisoner tent.
//
// A close-up is never a resume point: the room records the prisoner tent instead, so a quit here
// comes back to a room with its own ways out (and the admission door is never sent to the front).
#include <array>
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace eng {
class Text;
}

namespace game {

class WarBoxZoomManager : public WarBaseManager {
 public:
  // The combination, one digit per wheel in wheel order; the radio's "radio.enemy" says it.
  static constexpr std::array<const char*, 4> Frecuency{"4", "7", "1", "9"};

  // The wheels' digit texts, by path (scene data).
  std::string but1Object = "BoxCanvas/Wheels/but1";
  std::string but2Object = "BoxCanvas/Wheels/but2";
  std::string but3Object = "BoxCanvas/Wheels/but3";
  std::string but4Object = "BoxCanvas/Wheels/but4";

  eng::Text* but1 = nullptr;
  eng::Text* but2 = nullptr;
  eng::Text* but3 = nullptr;
  eng::Text* but4 = nullptr;

  void Start() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void ClickButton(int num);
  void ClickClock();
  void ClickNumbers();
  void Back();

  // A wheel's next digit: up for a positive button, down otherwise, wrapping 9 <-> 0.
  static std::string NextDigit(const std::string& digit, int num);

  static void Describe(eng::TypeBuilder<WarBoxZoomManager>& t);

 private:
  eng::Text* FindText(const std::string& path) const;
  eng::Text* Wheel(int num) const;
  bool ShowsFrecuency() const;
};

}  // namespace game
