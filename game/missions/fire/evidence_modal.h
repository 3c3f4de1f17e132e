#pragma once
// The evidence table, opened from the guilt bar. Each of the five proofs (the pan, the clock,
// the opened alarm, the read prescription, the opened tablets) is laid once: it leaves the
// inventory, shows on the table and adds one to "Guilt". The fifth starts the case's ending
// (fire_ending.h), which the room runs; while it runs the table takes no taps and cannot be
// closed.
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/fire/fire_panel.h"

namespace game {

class GridItem;

class EvidenceModal : public FirePanel, public ShowWithArgument {
 public:
  static constexpr const char* kName = "EvidenceModal";
  static inline bool Showing = false;

  std::string proof1 = "EvidenceTable/Proof1";  // the pan
  std::string proof2 = "EvidenceTable/Proof2";  // the clock
  std::string proof3 = "EvidenceTable/Proof3";  // the alarm
  std::string proof4 = "EvidenceTable/Proof4";  // the prescription
  std::string proof5 = "EvidenceTable/Proof5";  // the tablets

  EvidenceModal() : FirePanel(kName, Showing) {}

  void Awake() override;
  // Shown with or without a combination: both are ignored. The line the guilt bar has just
  // shouted stays up.
  void Show(std::string_view combination) override;
  void ShowTable();
  void ClickTable();
  void DoCombination(GridItem& item);
  void ClickItem(int i);
  // The proofs' buttons (the data checker reads plain bindings).
  void ClickItem1() { ClickItem(1); }
  void ClickItem2() { ClickItem(2); }
  void ClickItem3() { ClickItem(3); }
  void ClickItem4() { ClickItem(4); }
  void ClickItem5() { ClickItem(5); }
  void Pan();
  void Clock();
  void Alarm();
  void Prescription();
  void Pills();
  void AddGuilt();

  static void Describe(eng::TypeBuilder<EvidenceModal>& t);

 protected:
  void ReadState() override;
  bool CanClose() const override;

 private:
  // The proof laid: its flag and progress, its item gone, its picture on, its line, the guilt.
  void Lay(const char* evidenceFlag, const char* item, int proof, const char* shout);
  eng::GameObject* proofs_[5]{};
};

}  // namespace game
