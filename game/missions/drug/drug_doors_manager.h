#pragma once
// The street: four doors, to the university, the office building, the party flat and the
// hospital. The first tap on a door only comments; later taps lead to the room last played
// behind it. The party door also spares the next party room its swinging doors once.
#include <string_view>

#include "engine/core/registry.h"
#include "game/missions/drug/drug_base_manager.h"

namespace game {

class DrugDoorsManager : public DrugBaseManager {
 public:
  void Start() override;

  // ---- taps
  void University();
  void Office();
  void Party();
  void Hospital();

  static void Describe(eng::TypeBuilder<DrugDoorsManager>& t);

 private:
  // True (and the flag set, the remark shown) on the first tap of a door.
  static bool FirstVisit(std::string_view enteredFlag, std::string_view comment);
  void GoTo(std::string_view scene);
};

}  // namespace game
