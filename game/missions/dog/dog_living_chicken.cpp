// The chicken's sequences: corn (standing to eating), the corkscrew in its stopper, the pull
// that deflates it, and the pecking sound of its eating animation.
#include "engine/anim/skeleton_animation.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/dog/dog_living_manager.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {

void DogLivingManager::HandleEvent(const eng::AnimationEvent& e) {
  // The pecking sounds only between the corn and the pull of the stopper. ChickenDeflated is set
  // as the pull begins, so the sound stops there and not when the chicken has faded.
  if (e.name != "eating" || !Flag(PrefsKeysDog::ChickenEating) || Flag(PrefsKeysDog::ChickenDeflated)) return;
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Picking, kPickingVolume);
}

// ---- corn

void DogLivingManager::GiveCorn() {
  {
    Tools::SaveScope save;
    SetFlagAndProgress(PrefsKeysDog::CornUsed);
    // Saved before the sequence plays: a quit in the middle comes back to an eating chicken.
    SetFlag(PrefsKeysDog::ChickenEating);
  }
  RemoveItem(Dog::Corn);
  StartRoutine(CornSequence());
}

// Swaps the standing chicken for the eating one while input is locked. The lock lasts two waits of
// kCornStep: corn appears, the chickens change over, then the corn turns into its eaten picture.
eng::Routine DogLivingManager::CornSequence() {
  SetFlag(PrefsKeysDog::ChickenEating);
  Lock();
  Tools::FadeInSprite(Dog::Corn, "SceneElements");
  co_await eng::WaitSeconds{kCornStep};

  if (chickenStanding) {
    eng::GameObject* standing = &chickenStanding->gameObject();
    // The callback captures the object and not the room, and switches it off only when the fade
    // has finished.
    Tools::FadeOutSkeleton(chickenStanding, Tools::kSkeletonSpeed, "", [standing] { standing->SetActive(false); });
  }
  if (chickenEating) {
    // Made active before the fade in, since the object may have been off until now.
    chickenEating->gameObject().SetActive(true);
    Tools::FadeInSkeleton(chickenEating, &chickenEating->gameObject(), {}, kEatingFadeIn);
  }
  ShowSpot(Dog::RubberStopperStanding, false);
  Deactivate(Dog::RubberStopperStanding);
  Tools::FadeInSprite(Dog::ChickenEatingShadow, "SceneElements");
  Tools::FadeOutSprite(Dog::ChickenStandingShadow);
  ShowSpot(Dog::ChickenEating, true);
  ShowSpot(Dog::RubberStopperEating, true);
  SetObjectActive(Dog::RubberStopperEating, true);
  ShowSpot(Dog::ChickenStanding, false);
  co_await eng::WaitSeconds{kCornStep};

  Tools::FadeOutSprite(Dog::Corn);
  Tools::FadeInSprite(Dog::CornEaten, "SceneElements");
  Unlock();
}

// ---- the stopper

void DogLivingManager::AttachCorkscrew() {
  RemoveItem(Dog::Corkscrew);
  SetFlagAndProgress(PrefsKeysDog::ScrewSpoonOnChicken);
  // Uses the same track as the pull in PullStopper, so that animation later takes the place of
  // this one.
  if (chickenEating) chickenEating->SetAnimation(kStopperTrack, "sacacorchos-on", false);
}

// Three answers by state: a standing chicken talks, an eating one without the corkscrew gets a
// comment, and with the corkscrew the stopper is pulled.
void DogLivingManager::ClickRubberStopper() {
  if (!Flag(PrefsKeysDog::ChickenEating)) {
    currentTalker = chickenStanding;
    RoomLinks::ShowDialog("hit.chicken.rubber.stopper");
    return;
  }
  if (!Flag(PrefsKeysDog::ScrewSpoonOnChicken)) {
    GameShout("hit.rubber.stopper.eating");
    return;
  }
  PullStopper();
}

void DogLivingManager::PullStopper() {
  // Once only: the stopper objects go with the deflation, and a second tap during it waits
  // behind the lock.
  if (Flag(PrefsKeysDog::ChickenDeflated)) return;
  Lock();
  engine().tweens().DelayedCall(kCorkDelay, [this] { PlayCork(); }).SetTarget(&gameObject());
  // Saved before the animation has played, so another call returns at the check above.
  SetFlagAndProgress(PrefsKeysDog::ChickenDeflated);
  eng::TrackEntryPtr pull = chickenEating ? chickenEating->SetAnimation(kStopperTrack, "tapon-off", false) : nullptr;
  // With no chicken or no animation there is no completion to wait for. Deflating at once still
  // reaches the Unlock in DeflateChicken; otherwise the room would stay locked.
  if (!pull) {
    DeflateChicken();
    return;
  }
  pull->onComplete = [this](eng::TrackEntry&) {
    PlaySound(SoundFx::Deflating);
    DeflateChicken();
  };
}

void DogLivingManager::PlayCork() { PlaySound(SoundFx::Cork); }

// Ends what PullStopper began, on either path, and releases the lock taken there. It must
// therefore run once for each pull.
void DogLivingManager::DeflateChicken() {
  if (chickenEating) {
    eng::GameObject* eating = &chickenEating->gameObject();
    Tools::FadeOutSkeleton(chickenEating, Tools::kSkeletonSpeed, "", [eating] { eating->SetActive(false); });
  }
  Tools::FadeInSprite(Dog::ChickenDeflated, "SceneElements");
  Tools::FadeOutSprite(Dog::ChickenEatingShadow);
  ShowSpot(Dog::ChickenEating, false);
  ShowSpot(Dog::RubberStopperEating, false);
  Deactivate(Dog::RubberStopperEating);
  Deactivate(Dog::RubberStopperStanding);
  ShowSpot(Dog::ChickenDeflated, true);
  Unlock();
}

}  // namespace game
