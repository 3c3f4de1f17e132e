/*
 * Turns taps on four drawn features into a saved face and checks it against the man's. Start
 * gathers the option objects, RestoreSceneState reads the saved indices and shows them, and each
 * tap goes through Step, which advances one index, stores it, redraws the row and asks CheckFace
 * for a match. The success member mirrors the ManUnmasked flag and stops further drawing once the
 * face is found.
 */
#include "game/missions/oldlady/oldlady_blackboard_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/state/tools_state.h"

namespace game {

void OldLadyBlackboardManager::Start() {
  OldLadyBaseManager::Start();
  eyes = Options(eyesPaths, "Eyes");
  noses = Options(nosesPaths, "Noses");
  mouths = Options(mouthsPaths, "Mouths");
  heads = Options(headsPaths, "Heads");
  // The rows are filled before the room is entered, because RestoreSceneState checks the saved
  // indices against their sizes; with empty rows each index would fall back to 0.
  EnterSchoolRoom();
}

// An option's index is its position in the returned list, and the Correct constants count the same
// positions, so the order of the paths or children is part of the puzzle. A path that finds no
// object is skipped, which moves the later ones down by one.
std::vector<eng::GameObject*> OldLadyBlackboardManager::Options(const std::vector<std::string>& paths,
                                                                const char* container) const {
  std::vector<eng::GameObject*> out;
  if (paths.empty()) {
    if (eng::GameObject* parent = FindObject(container)) {
      for (const auto& child : parent->children()) out.push_back(child.get());
    }
  } else {
    for (const std::string& path : paths) {
      if (eng::GameObject* o = FindObject(path)) out.push_back(o);
    }
  }
  if (out.empty()) eng::log::Warning("OldLadyBlackboardManager: no options under ", container);
  return out;
}

void OldLadyBlackboardManager::RestoreSceneState() {
  const auto stored = [](const char* key, const std::vector<eng::GameObject*>& options) {
    const int i = Tools::GetPrefInt(key, 0);
    // A saved index past the options (changed art) starts that feature over.
    return i >= 0 && i < static_cast<int>(options.size()) ? i : 0;
  };
  indexEye = stored(PrefsKeysOldLady::IdentikutSelectedEye, eyes);
  indexNose = stored(PrefsKeysOldLady::IdentikutSelectedNose, noses);
  indexMouth = stored(PrefsKeysOldLady::IdentikutSelectedMouth, mouths);
  indexHead = stored(PrefsKeysOldLady::IdentikutSelectedHead, heads);
  UpdateFace(eyes, indexEye);
  UpdateFace(noses, indexNose);
  UpdateFace(mouths, indexMouth);
  UpdateFace(heads, indexHead);
  // Taken from the flag and not from the face shown, so a solved board stays closed to drawing on
  // later visits.
  success = Flag(PrefsKeysOldLady::ManUnmasked);
}

void OldLadyBlackboardManager::UpdateFace(const std::vector<eng::GameObject*>& options, int index) {
  for (size_t i = 0; i < options.size(); ++i) options[i]->SetActive(static_cast<int>(i) == index);
}

bool OldLadyBlackboardManager::IsCorrectFace() const {
  return indexEye == CorrectEye && indexNose == CorrectNose && indexMouth == CorrectMouth && indexHead == CorrectHead;
}

void OldLadyBlackboardManager::Step(std::vector<eng::GameObject*>& options, int& index, const char* key) {
  // CheckFace takes the card away on success, so the flag is tested too; otherwise a solved board
  // would ask for the man's details instead of saying that no drawing is needed.
  if (!Flag(PrefsKeysOldLady::ManUnmasked) && !Holds(OldLady::ChristmassCard)) {
    GameShout("need.to.figure.out.vetts.details");
    return;
  }
  if (success) {
    GameShout("no.need.to.draw");
    return;
  }
  // An empty row must stop here, since the modulo below would divide by zero. With four options,
  // index 3 steps to (3 + 1) % 4 = 0.
  if (options.empty()) return;
  PlaySound(SoundFx::Chalk);
  index = (index + 1) % static_cast<int>(options.size());
  Tools::SetPrefInt(key, index);
  UpdateFace(options, index);
  CheckFace();
}

void OldLadyBlackboardManager::CheckFace() {
  // With eyes 2, nose 3 and head 2 already set, the tap that moves the mouth from 0 to 1 passes
  // this test.
  if (success || Flag(PrefsKeysOldLady::ManUnmasked) || !IsCorrectFace()) return;
  success = true;
  GameShout("remember.face");
  SetFlagAndProgress(PrefsKeysOldLady::ManUnmasked);
  RemoveItem(OldLady::Chalk);
  RemoveItem(OldLady::ChristmassCard);
  SetFlag(PrefsKeysOldLady::ChalkUsed);
}

void OldLadyBlackboardManager::ClickEye() { Step(eyes, indexEye, PrefsKeysOldLady::IdentikutSelectedEye); }
void OldLadyBlackboardManager::ClickNose() { Step(noses, indexNose, PrefsKeysOldLady::IdentikutSelectedNose); }
void OldLadyBlackboardManager::ClickMouth() { Step(mouths, indexMouth, PrefsKeysOldLady::IdentikutSelectedMouth); }
void OldLadyBlackboardManager::ClickHead() { Step(heads, indexHead, PrefsKeysOldLady::IdentikutSelectedHead); }

void OldLadyBlackboardManager::Shout() { GameShout("comment.school.empty"); }

void OldLadyBlackboardManager::Exit() { LoadScene(OldLadyScenes::OldLadySchoolClass); }

void OldLadyBlackboardManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }

void OldLadyBlackboardManager::Describe(eng::TypeBuilder<OldLadyBlackboardManager>& t) {
  // The scene's "eyes" fills eyesPaths; the eyes member holds the objects found from it in Start.
  t.Field("eyes", &OldLadyBlackboardManager::eyesPaths)
      .Field("noses", &OldLadyBlackboardManager::nosesPaths)
      .Field("mouths", &OldLadyBlackboardManager::mouthsPaths)
      .Field("heads", &OldLadyBlackboardManager::headsPaths)
      .Method("ClickEye", &OldLadyBlackboardManager::ClickEye)
      .Method("ClickNose", &OldLadyBlackboardManager::ClickNose)
      .Method("ClickMouth", &OldLadyBlackboardManager::ClickMouth)
      .Method("ClickHead", &OldLadyBlackboardManager::ClickHead)
      .Method("Shout", &OldLadyBlackboardManager::Shout)
      .Method("Exit", &OldLadyBlackboardManager::Exit);
}

CASEWORK_COMPONENT(OldLadyBlackboardManager);

}  // namespace game
