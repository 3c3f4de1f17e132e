#pragma once
// The cassette recorder close up: a lid over the cassette compartment, six buttons and two
// reels. It holds one of four cassettes (blank, birdsong, chill-out, electronic), swaps them
// with the briefcase, plays and stops them, and explains why it will not record here: the bird
// is recorded by using the recorder on it in the office.
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/drug/drug_panel.h"

namespace eng {
class GameObject;
}

namespace game {

class RecorderModal : public DrugPanel, public ShowWithArgument {
 public:
  static constexpr const char* kName = "RecorderModal";
  static constexpr float kPressTime = 0.2f;  // a pressed button shows this long

  // The cassettes the recorder takes, in the order they are looked for.
  enum class Kind { Blank, Birds, Chill, Electronic };

  // Scene data: the pressed / released sprite of each button, the reel speed (degrees a second).
  std::string recordOn, recordOff, playOn, playOff, pauseOn, pauseOff, stopOn, stopOff, ffOn, ffOff, rwOn, rwOff;
  float rotationSpeed = 100;
  // Scene data: the parts' paths below the panel.
  std::string wheel1Object = "Wheel1", wheel2Object = "Wheel2";
  std::string coverOnObject = "CasseteCoverOn", coverOffObject = "CasseteCoverOff";
  std::string casetteObject = "Casette";
  std::string casette1Object = "Casette/Casette1", casette2Object = "Casette/Casette2";
  std::string casette3Object = "Casette/Casette3", casette4Object = "Casette/Casette4";
  std::string buttonRecordObject = "ButtonRecord", buttonPlayObject = "ButtonPlay";
  std::string buttonPauseObject = "ButtonPause", buttonStopObject = "ButtonStop";
  std::string buttonFFObject = "ButtonFF", buttonRWObject = "ButtonRW";

  eng::GameObject* wheel1 = nullptr;
  eng::GameObject* wheel2 = nullptr;
  eng::GameObject* coverOn = nullptr;
  eng::GameObject* coverOff = nullptr;
  eng::GameObject* casette = nullptr;  // the cassette in the compartment
  eng::GameObject* casette1 = nullptr;  // blank or birdsong
  eng::GameObject* casette2 = nullptr;  // chill-out
  eng::GameObject* casette3 = nullptr;  // electronic
  eng::GameObject* casette4 = nullptr;  // never shown
  eng::GameObject* buttonRecord = nullptr;
  eng::GameObject* buttonPlay = nullptr;
  eng::GameObject* buttonPause = nullptr;
  eng::GameObject* buttonStop = nullptr;
  eng::GameObject* buttonFF = nullptr;
  eng::GameObject* buttonRW = nullptr;
  bool rotateWheels = false;
  bool playingChillFromhere = false;  // the chill music is this panel's to stop

  RecorderModal() : DrugPanel(kName) {}

  // The flag and the briefcase item of a cassette kind; the kind of an item id.
  static const char* FlagOf(Kind kind);
  static const char* ItemOf(Kind kind);
  static bool KindOfItem(std::string_view item, Kind& kind);
  // The cassette in the recorder, if any.
  static bool CurrentKind(Kind& kind);

  void Awake() override;
  void Update() override;
  using PuzzlePanel::Show;
  // Opened with a cassette from the briefcase: the lid opens, the cassette inside comes out and
  // this one goes in.
  void Show(std::string_view item) override;

  void PickupCasette();  // eject
  void InsertCasetteEmpty() { Insert(Kind::Blank); }
  void InsertCasetteBirds() { Insert(Kind::Birds); }
  void InsertCasetteChill() { Insert(Kind::Chill); }
  void InsertCasetteElectronic() { Insert(Kind::Electronic); }

  void ClickCover();
  void ClickRecord();
  void ClickStop();
  void ClickPause();
  void ClickPlay();
  void ClickFF();
  void ClickRW();

  static void Describe(eng::TypeBuilder<RecorderModal>& t);

 protected:
  void ReadState() override;
  void OnStopped() override;

 private:
  void Insert(Kind kind);
  eng::GameObject* ImageOf(Kind kind) const;
  void ShowCover(bool open);
  // The two refusals of play, pause and stop; true when the button may work.
  bool CanRun() const;
  void StopCassetteSound();
  void SetButtonSprite(eng::GameObject* button, const std::string& sprite);
  void DoClickEffect(eng::GameObject* button, const std::string& pressed, const std::string& released);
};

}  // namespace game
