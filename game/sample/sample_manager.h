#pragma once
// The sample scene's script: the smallest playable proof that input, tweens, routines and
// background scene loads work together. The built-in demo plays it until the real menu exists.
#include "engine/core/registry.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class SampleManager : public eng::Component {
 public:
  void Awake() override;
  void ClickPlay();
  void ClickBack();

  static void Describe(eng::TypeBuilder<SampleManager>& t) {
    t.Method("ClickPlay", &SampleManager::ClickPlay).Method("ClickBack", &SampleManager::ClickBack);
  }

 private:
  eng::Routine PlayThenLoad();
  void SetStatus(const std::string& text);

  eng::GameObject* spinner_ = nullptr;
  eng::Text* status_ = nullptr;
  bool playing_ = false;
};

}  // namespace game
