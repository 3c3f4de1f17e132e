#pragma once
// The wedding invitation: a picture with its date as a tappable spot, which the girl reads
// aloud. The negative panel beside it is the generic picture panel, shown as it is built.
#include <string>

#include "engine/core/registry.h"
#include "game/scene/puzzle_panel.h"

namespace game {

class InvitationModal : public PuzzlePanel {
 public:
  static constexpr const char* kName = "InvitationModal";
  std::string backdropPath = "Panel";

  InvitationModal() : PuzzlePanel(kName) {}

  void Awake() override;
  void HitDate();
  // A showing line ends with the invitation.
  void Close() override;

  static void Describe(eng::TypeBuilder<InvitationModal>& t);

 protected:
  void OnShown() override;  // the backdrop dims the room

 private:
  bool closing_ = false;
};

// Beside the generic picture panel of the negative: shows it as soon as it is built (the
// combination only builds and names it).
class OldLadyNegativePicture : public eng::Component {
 public:
  void Start() override;
  static void Describe(eng::TypeBuilder<OldLadyNegativePicture>&) {}
};

}  // namespace game
