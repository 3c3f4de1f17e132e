/*
 * Runs the room where the cat is fed to get back a piece of the card. RestoreSceneState rebuilds
 * the cat, the hairball and the items from flags and inventory, while taps and item use change
 * that same state. DoCombination starts FeedCat, which stores the result, locks input and lets the
 * end of the animation reveal the ball; ClickHairyBall then takes the piece from it. Talking to
 * the cat runs apart from this, on another animation track.
 */
#include "game/dialogue/talk_animation.h"
#include "game/missions/oldlady/oldlady_house_living_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {

namespace {
// Marks that the greeting has been heard. The key is kept in this file, and changing its text
// would make the cat greet the player again.
constexpr const char* kCatTalked = "CharacterTalkedCat";
}

void OldLadyHouseLivingManager::Start() {
  OldLadyBaseManager::Start();
  cat = FindSkeleton(catObject);
  // The cat is looked up first, because RestoreSceneState hangs its listener and poses on that
  // pointer.
  EnterHouseRoom();
}

void OldLadyHouseLivingManager::Update() { SyncTalk(cat); }

void OldLadyHouseLivingManager::OnDestroy() {
  // If the room closes during the meal, the animation's end may not come to release the lock, so
  // it is released here.
  lock_.Release();
  OldLadyBaseManager::OnDestroy();
}

void OldLadyHouseLivingManager::HandleEvent(const eng::AnimationEvent& e) {
  SoundsManager* sounds = SoundsManager::Instance();
  if (!sounds) return;
  if (e.name == "chew") {
    sounds->PlaySound(SoundFx::Chew);
  } else if (e.name == "vomit") {
    sounds->PlaySound(SoundFx::Vomit, 0.5f);
  }
}

void OldLadyHouseLivingManager::RestoreSceneState() {
  if (cat) {
    cat->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEvent(e); });
    RunGenericIdle(cat, 3, 2);
  }
  InitPickableObject(OldLady::PaperPiece1);
  InitPickableObject(OldLady::Tuna);
  InitPickableObject(OldLady::BlankPaper);
  if (Holds(OldLady::Identikit)) HideSpriteAndSpot(OldLady::BlankPaper);  // drawn on, and kept
  // This flag alone decides whether the ball is in the room. FeedCat sets it before the animation
  // plays, so a visit cut short during the meal comes back to the finished state.
  if (Flag(PrefsKeysOldLady::ValerianPlantUsed)) {
    Play(cat, kBallTrack, "ball-in", false);
    // The ball lies by the cat; the card piece still sticks out of it until it is taken.
    const bool pieceTaken = Flag(PrefsKeysOldLady::PaperPiece2Used) || Holds(OldLady::PaperPiece2) ||
                            Holds(OldLady::ChristmassCard);
    // Holding the piece or the card is not enough as a test, since the blackboard later takes the
    // card away; PaperPiece2Used is asked as well. ClickHairyBall makes the same three checks, and
    // the two must agree.
    Play(cat, kPaperTrack, pieceTaken ? "paper-off" : "paper-on", false);
    // FeedCat has removed TunaPlant by now, so the inventory test further down would no longer
    // hide the tuna.
    HideSpriteAndSpot(OldLady::Tuna);
  } else {
    Deactivate(OldLady::HairyBall);
    ShowSpot(OldLady::HairyBall, false);
    Play(cat, kBallTrack, "ball-out", false);
  }
  // Tuna mixed with the plant is held under another name, so both are checked.
  if (Holds(OldLady::Tuna) || Holds(OldLady::TunaPlant)) HideSpriteAndSpot(OldLady::Tuna);
  if (Holds(OldLady::ChristmassCard)) HideSpriteAndSpot(OldLady::PaperPiece1);
}

void OldLadyHouseLivingManager::PickUpTuna() { PickUpItem(OldLady::Tuna, true); }

void OldLadyHouseLivingManager::PickUpBlankPage() { PickUpItem(OldLady::BlankPaper, true); }

void OldLadyHouseLivingManager::PickUpPaperPiece() {
  Tools::ShoutOnlyOnce(PrefsKeysOldLady::PickedPiecePaper, "picked.first.christmas.paper");
  PickUpItem(OldLady::PaperPiece1, true);
}

void OldLadyHouseLivingManager::ClickHairyBall() {
  if (Flag(PrefsKeysOldLady::PaperPiece2Used) || Holds(OldLady::PaperPiece2) || Holds(OldLady::ChristmassCard)) {
    GameShout("hit.hairyball");
    return;
  }
  // The piece is drawn by the cat's skeleton, so it leaves the picture through an animation on the
  // paper track.
  GameShout("comment.pick.up.paper.from.hair");
  Play(cat, kPaperTrack, "paper-off", false);
  PickUpItem(OldLady::PaperPiece2, false);
}

void OldLadyHouseLivingManager::ClickCat() {
  // The first talk opens with the cat's greeting; every later one goes straight to the menu
  // (with the choice that no longer fits left out).
  if (Flag(kCatTalked)) {
    ShowCatOptions();
    return;
  }
  SetFlag(kCatTalked);
  RoomLinks::ShowDialog("hit.cat");
}

void OldLadyHouseLivingManager::ShowCatOptions() {
  DialogController* presenter = DialogController::Find(world());
  if (!presenter) return;
  // The listed option is the one left out: cat.options.4 until the plant has been used,
  // cat.options.1 from then on.
  presenter->ShowOptions("cat.options",
                         {Flag(PrefsKeysOldLady::ValerianPlantUsed) ? "cat.options.1" : "cat.options.4"});
}

void OldLadyHouseLivingManager::ExitCatConversation() { Play(cat, kTalkTrack, "talk-stop", false); }

void OldLadyHouseLivingManager::Exit() { LoadScene(OldLadyScenes::OldLadyHouseRoom, SoundFx::WoodDoorOpen); }

void OldLadyHouseLivingManager::FeedCat() {
  // Item and flag change before any animation starts, so the step counts even if the animation
  // never ends.
  RemoveItem(OldLady::TunaPlant);
  SetFlagAndProgress(PrefsKeysOldLady::ValerianPlantUsed);
  lock_.Hold();
  if (!cat) {
    // Without the cat's animation the ball is simply there.
    SetObjectActive(OldLady::HairyBall, true);
    Tools::SetSpotlightActive(OldLady::HairyBall);
    lock_.Release();
    return;
  }
  // The piece is switched on first, on its own track, so it is in place when the ball comes out.
  Play(cat, kPaperTrack, "paper-on", false);
  eng::TrackEntryPtr eating = cat->SetAnimation(kBallTrack, "sequence", false);
  // The ball becomes an object to tap only now, when the cat has finished. The resting pose
  // replaces the sequence on the same track, and input is given back last.
  eating->onComplete = [this](eng::TrackEntry&) {
    Play(cat, kBallTrack, "ball-in", false);
    Tools::SetObjectActive(OldLady::HairyBall, "SceneElements");
    Tools::SetSpotlightActive(OldLady::HairyBall);
    lock_.Release();
  };
}

// Only TunaPlant on the cat changes anything; the other known pairs are answered with words and
// keep their items.
void OldLadyHouseLivingManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, OldLady::ValerianPlant, OldLady::Cat)) {
    RoomLinks::ShowDialog("give.plant.to.cat");
  } else if (Is(c, OldLady::Tuna, OldLady::ValerianPlant)) {
    // Here the tuna is still lying in the room as the target, so the player is told to pick it up
    // before mixing.
    GameShout("pick.up.first");
  } else if (Is(c, OldLady::Tuna, OldLady::Cat)) {
    GameShout("use.tuna.on.cat");
  } else if (Is(c, OldLady::PaperPiece1, OldLady::Cat) || Is(c, OldLady::PaperPiece2, OldLady::Cat) ||
             Is(c, OldLady::PaperPiece3, OldLady::Cat)) {
    RoomLinks::ShowDialog("cat.enough.paper");
  } else if (Is(c, OldLady::TunaPlant, OldLady::Cat)) {
    FeedCat();
  } else {
    CombinationFailed();
  }
}

void OldLadyHouseLivingManager::Describe(eng::TypeBuilder<OldLadyHouseLivingManager>& t) {
  // The scene finds these methods by their strings, so a string must stay as it is when its method
  // is renamed. FeedCat is not bound, as it is reached through DoCombination.
  t.Field("catObject", &OldLadyHouseLivingManager::catObject)
      .Method("PickUpTuna", &OldLadyHouseLivingManager::PickUpTuna)
      .Method("PickUpBlankPage", &OldLadyHouseLivingManager::PickUpBlankPage)
      .Method("PickUpPaperPiece", &OldLadyHouseLivingManager::PickUpPaperPiece)
      .Method("ClickHairyBall", &OldLadyHouseLivingManager::ClickHairyBall)
      .Method("ClickCat", &OldLadyHouseLivingManager::ClickCat)
      .Method("ShowCatOptions", &OldLadyHouseLivingManager::ShowCatOptions)
      .Method("ExitCatConversation", &OldLadyHouseLivingManager::ExitCatConversation)
      .Method("Exit", &OldLadyHouseLivingManager::Exit);
}

CASEWORK_COMPONENT(OldLadyHouseLivingManager);

}  // namespace game
