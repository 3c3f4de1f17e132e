#pragma once
// The narrated picture sequences: the intro ("Sequence1", before the first case) and the
// closing pictures ("Ending", after the last). The first tap shows the skip button, the second
// skips.
#include <array>
#include <string_view>

#include "engine/core/registry.h"
#include "game/audio/sound_ids.h"

namespace eng {
class GameObject;
}

namespace game {

class SequenceManager : public eng::Component {
 public:
  static constexpr float kFade = 2;
  static constexpr float kMusicVolume = 0.8f;  // times the music volume

  std::array<eng::GameObject*, 4> intro{};  // intro0..intro3
  std::array<eng::GameObject*, 4> texts{};  // text0..text3
  std::array<eng::GameObject*, 2> end{};    // end0, end1
  std::array<eng::GameObject*, 2> textEnd{};
  eng::GameObject* next = nullptr;
  eng::GameObject* imageFader = nullptr;
  bool ending = false;
  eng::RoutineId showImagesRoutine = 0;
  eng::RoutineId showImagesEndRoutine = 0;

  void Click();
  void StartMission();
  void BackToScene(std::string_view scene);
  void EndCallback() { StartMission(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Describe(eng::TypeBuilder<SequenceManager>& t);

 private:
  eng::Routine ShowImages();
  eng::Routine ShowImagesEnd();
  // Fades the picture and its text over kFade; `done` runs when the text's fade completes.
  void Fade(eng::GameObject* picture, eng::GameObject* text, float to, std::function<void()> done = nullptr);
  float Narrate(MusicFx clip);
  bool finished_ = false;
};

}  // namespace game
