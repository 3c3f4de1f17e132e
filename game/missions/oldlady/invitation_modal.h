#pragma once
// The wedding invitation: a picture with its date as a tappable spot, which the girl reads
// aloud. The negative panel beside it is the generic picture panel, shown as it is built.
#include <string>

#include "engine/core/registry.h"

namespace game {

class InvitationModal : public eng::Component {
 public:
  static constexpr const char* kName = "InvitationModal";
  std::string backdropPath = "Panel";

  void Awake() override;
  void OnDestroy() override;
  void Show();
  void HitDate();
  void Close();

  static void Describe(eng::TypeBuilder<InvitationModal>& t);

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
