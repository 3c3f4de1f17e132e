/*
 * Shows the hospital room through a blur on the HUD's overlay and closes the case from a talk with
 * the patient. Each time the room is restored, the count of finished drugs picks a row of
 * kBlurSteps, which gives both the overlay's look and a remark. The same count decides which
 * dialogue a tap on the man opens, and the successful one ends in ExitManConversationSuccess,
 * which marks the mission as over.
 */
#include "game/missions/drug/drug_hospital_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/runtime/engine.h"
#include "engine/render/backdrop_blur.h"
#include "engine/ui/image.h"
#include "game/context/game_engine.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

namespace {
// An empty material stands for a clear screen. SetBlur tests its first character, so the pointer
// must not be null.
struct BlurStep {
  const char* material;
  const char* flag;
  const char* comment;
};
// By the number of drugs done: the blur, and the comment shown once at that count.
constexpr BlurStep kBlurSteps[] = {
    {"Materials/Custom_BLUR_high", PrefsKeysDrug::HospitalCantSee, "hospital.cant.see"},
    {"Materials/Custom_BLUR_med", PrefsKeysDrug::HospitalSeeBetter, "hospital.see.better"},
    {"Materials/Custom_BLUR", PrefsKeysDrug::HospitalAlmostDone, "hospital.almost.done"},
    {"", PrefsKeysDrug::HospitalDone, "hospital.done"},
};
// Canvas pixels: beyond this the room is a smear and a wider reach only costs time.
constexpr float kMaxBlurRadius = 200;
}  // namespace

// Each flag adds one, whatever the order. With the joint and the pill done but not the cocaine the
// result is 2, which picks "Materials/Custom_BLUR". The sum stays within 0 to 3, and SetBlur
// relies on that for its index.
int DrugHospitalManager::DrugsDone() {
  return int(Flag(PrefsKeysDrug::JointSofocated)) + int(Flag(PrefsKeysDrug::CocaineMelted)) +
         int(Flag(PrefsKeysDrug::ExtasisKilled));
}

std::string_view DrugHospitalManager::BlurMaterial(int drugsDone) {
  // A count outside the table gives an empty view, which reads the same as the clear screen at 3.
  if (drugsDone < 0 || drugsDone > 3) return {};
  return kBlurSteps[drugsDone].material;
}

void DrugHospitalManager::ApplyBlurMaterial(eng::GameObject& overlay, std::string_view material) {
  // Loaded and checked before the overlay is touched, so a bad material changes nothing.
  const nlohmann::json* j = GameEngine().resources().LoadJson(material);
  if (!j || !j->is_object()) {
    eng::log::Warning("Blur overlay: no material \"", material, "\"");
    return;
  }
  // The overlay's plain picture gives way to frosted glass: the room itself shows blurred.
  eng::BackdropBlur* glass = overlay.GetComponent<eng::BackdropBlur>();
  // An existing glass is reused, so a second call restyles it instead of adding another component.
  if (!glass) glass = &overlay.AddComponent<eng::BackdropBlur>();
  if (eng::Image* image = overlay.GetComponent<eng::Image>()) image->SetEnabled(false);
  // Each of the three settings is optional. One that is absent or of the wrong type leaves the
  // glass with the value it had, which may come from an earlier material.
  if (const auto c = j->find("color"); c != j->end() && c->is_string()) {
    eng::Color color;
    // Parsed into a local first, so a malformed colour doesn't reach the glass.
    if (eng::ParseHexColor(c->get<std::string>(), color)) {
      glass->color = color;
    } else {
      eng::log::Warning("Blur material \"", material, "\": bad colour");
    }
  }
  if (const auto r = j->find("blurRadius"); r != j->end() && r->is_number()) {
    // A radius of 350 becomes 200, and a negative one becomes 0.
    glass->radius = std::clamp(r->get<float>(), 0.f, kMaxBlurRadius);
  }
  if (const auto s = j->find("sprite"); s != j->end() && s->is_string()) glass->sprite = s->get<std::string>();
}

void DrugHospitalManager::Start() {
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  DrugBaseManager::Start();
  man = FindSkeleton(manObject);
  EnterRoom();
}

void DrugHospitalManager::RestoreSceneState() {
  RunGenericIdle(man, 1, 0);
  SetBlur(DrugsDone());
}

// Indexes the table without a check, so the count must be 0 to 3, as DrugsDone gives it.
void DrugHospitalManager::SetBlur(int done) {
  const BlurStep& step = kBlurSteps[done];
  if (HUD* hud = HUD::Instance(); hud && hud->blurScreen) {
    // At 3 the material is empty: the overlay is not restyled, only switched off by the next line.
    if (*step.material) ApplyBlurMaterial(*hud->blurScreen, step.material);
    hud->blurScreen->SetActive(*step.material != '\0');
  }
  Tools::ShoutOnlyOnce(step.flag, step.comment);
}

void DrugHospitalManager::Update() { SyncTalk(man); }

void DrugHospitalManager::ClickMan() {
  if (DrugsDone() == 3) {
    AddProgress(PrefsKeysDrug::HospitalDone);
    RoomLinks::ShowDialog("man.hospital.clear");
  } else {
    RoomLinks::ShowDialog("man.hospital.not.clear");
  }
}

void DrugHospitalManager::ExitManConversation() { Play(man, 1, "talk-stop", false); }

// Both success flags are written before the controller sets up the success state, so they are
// already in place when it runs. They are written even when there is no controller.
void DrugHospitalManager::ExitManConversationSuccess() {
  ExitManConversation();
  Tools::SetPrefGlobalBool(PrefsKeys::EndMission, true);
  SetFlag(PrefsKeysDrug::Success);
  if (GameController* gc = GameController::Instance()) gc->SetupSuccessState();
}

// Nothing can be used in this room, so every pair is turned down.
void DrugHospitalManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }

void DrugHospitalManager::Describe(eng::TypeBuilder<DrugHospitalManager>& t) {
  t.Field("manObject", &DrugHospitalManager::manObject)
      .Method("ClickMan", &DrugHospitalManager::ClickMan)
      .Method("ExitManConversation", &DrugHospitalManager::ExitManConversation)
      .Method("ExitManConversationSuccess", &DrugHospitalManager::ExitManConversationSuccess);
}

CASEWORK_COMPONENT(DrugHospitalManager);

}  // namespace game
