/*
 * Handles the camp, where two things change for good: water opens the tent and the shovel opens
 * the anthill. Each has its own flag, which is set before the change is shown and from which
 * RestoreSceneState picks the right picture on a later visit. DoCombination sends four outcomes to
 * private steps and answers the others with a remark or a refusal. The steps build on each other:
 * the bucket is filled at the faucet before it can clean the tent, and the anthill is dug before
 * the jar collects ants.
 */
#include "game/missions/war/war_camp_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"

namespace game {
namespace {
constexpr const char* kBirdShit = "BirdShit";
constexpr const char* kTentOpen = "TentOpen";
}  // namespace

void WarCampManager::Start() {
  WarBaseManager::Start();
  tent = FindSkeleton(tentObject);
  birds = FindSkeleton(birdsObject);
  ants = FindSkeleton(antsObject);
  EnterFrontRoom();
}

void WarCampManager::Update() { SyncTalk(tent); }

void WarCampManager::RestoreSceneState() {
  // Each branch only hides what does not apply, so the scene has to start with both the dirty and
  // the open look visible.
  if (Flag(PrefsKeysWar::TentCleaned)) {
    ShowSpot(War::Birds, false);
    Deactivate(tentObject);
    Deactivate(birdsObject);
    HideSprite(kBirdShit);
  } else {
    Play(birds, 0, "idle-1", true);
    HideSprite(kTentOpen);
  }
  if (Flag(PrefsKeysWar::AnthillOpen)) {
    HideSprite(War::Anthill);
  } else {
    // A fade of zero length hides the ants at once, and the skeleton stays available for
    // OpenAnthill to fade in later.
    if (ants) Tools::FadeOutSkeleton(ants, 0.f);
    HideSprite(War::AnthillOpen);
  }
  InitPickableObject(War::Rope);
}

void WarCampManager::ClickTent() {
  // Cleaning removes the birds' tap spot but not the tent's, so the tap that used to start the
  // conversation now leads to the kitchen.
  if (Flag(PrefsKeysWar::TentCleaned)) {
    LoadScene(WarScenes::WarKitchen, SoundFx::FootstepsSnow);
  } else {
    TalkTent();
  }
}

void WarCampManager::TalkTent() { TriggerCharacterConversation(War::Tent, "hit.tent", "tent.options"); }
void WarCampManager::ShowTentOptions() { RoomLinks::ShowOptions("tent.options"); }
void WarCampManager::ExitTentConversation() { Play(tent, 1, "talk-stop", false); }

void WarCampManager::PickUpRope() { PickUpItem(War::Rope, true); }

void WarCampManager::ClickAnthill() {
  GameShout(Flag(PrefsKeysWar::AnthillOpen) ? "hit.anthill.open" : "hit.anthill");
}

void WarCampManager::Cemetery() { LoadScene(WarScenes::WarCemetery); }
void WarCampManager::Right() { LoadScene(WarScenes::WarPrisoner, SoundFx::FootstepsSnow); }
void WarCampManager::Radio() { LoadScene(WarScenes::WarRadio, SoundFx::FootstepsSnow); }

void WarCampManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // Tent and birds are two targets for one act, so water on either gives the same result.
  if (Is(c, War::Tent, War::BucketWarWater) || Is(c, War::Birds, War::BucketWarWater)) {
    CleanTent();
  } else if (Is(c, War::Tent, War::BucketWar) || Is(c, War::Birds, War::BucketWar)) {
    GameShout("bucket.empty");
  } else if (Is(c, War::Birds, War::FishingRod) || Is(c, War::Birds, War::Wood) || Is(c, War::Helmet, War::Wood)) {
    GameShout("use.objects.on.birds");
  } else if (Is(c, War::BucketWarWater, War::FaucetWar)) {
    GameShout("already.full.of.water");
  } else if (Is(c, War::FaucetWar, War::Helmet)) {
    GameShout("use.helmet.on.faucet");
  } else if (Is(c, War::FaucetWar, War::Jar)) {
    GameShout("use.jar.on.faucet");
  } else if (Is(c, War::FaucetWar, War::BucketWar)) {
    FillBucket();
  } else if (Is(c, War::Anthill, War::Helmet) || Is(c, War::Anthill, War::Wood) || Is(c, War::Anthill, War::Jar) ||
             Is(c, War::Anthill, War::Bucket)) {
    GameShout("need.snother.tool");
  } else if (Is(c, War::AnthillOpen, War::Helmet)) {
    GameShout("use.helmet.collect.ants");
  } else if (Is(c, War::AnthillOpen, War::Bucket)) {
    GameShout("use.bucket.collect.ants");
  } else if (Is(c, War::AnthillOpen, War::Jar)) {
    // The closed and the open anthill are separate targets: the jar on the closed one only earns a
    // remark above, and on the open one it gets here.
    CollectAnts();
  } else if (Is(c, War::Anthill, War::JarAnts) || Is(c, War::AnthillOpen, War::JarAnts)) {
    GameShout("jar.full.ants");
  } else if (Is(c, War::Anthill, War::Shovel)) {
    OpenAnthill();
  } else {
    CombinationFailed();
  }
}

void WarCampManager::CleanTent() {
  // TentCleaned is also read by the bridge room. The full bucket is removed below and no empty one
  // comes back, so that flag is what keeps the bridge from offering its bucket again.
  SetFlagAndProgress(PrefsKeysWar::TentCleaned);
  RemoveItem(War::BucketWarWater);
  PlaySound(SoundFx::Splash);
  PlaySound(SoundFx::PigeonFly);
  ShowSpot(War::Birds, false);
  if (tent) Tools::FadeOutSkeleton(tent);
  Play(birds, 0, "fly", false);
  Tools::FadeOutSprite(kBirdShit);
  FadeInSprite(kTentOpen);
}

void WarCampManager::FillBucket() {
  // The empty bucket goes only once the full one is in: a full briefcase loses nothing.
  if (!GiveItemFor(War::BucketWarWater, War::BucketWar)) return;
  PlaySound(SoundFx::WaterDrip);
}

void WarCampManager::CollectAnts() {
  // The target's name alone does not prove that the digging was done, so the flag is asked as well
  // before the jar is exchanged.
  if (!Flag(PrefsKeysWar::AnthillOpen)) {
    GameShout("use.jar.on.anthill.closed");
    return;
  }
  // The result can be ignored because nothing follows: after a refusal the empty jar is still held
  // and the player can try again.
  GiveItemFor(War::JarAnts, War::Jar);
}

void WarCampManager::OpenAnthill() {
  // With the flag set first, a later visit hides the closed anthill and leaves the ants showing,
  // whether or not the fades below had finished.
  SetFlagAndProgress(PrefsKeysWar::AnthillOpen);
  RemoveItem(War::Shovel);
  PlaySound(SoundFx::Digging1);
  FadeInSprite(War::AnthillOpen);
  Tools::FadeOutSprite(War::Anthill);
  if (ants) Tools::FadeInSkeleton(ants);
}

void WarCampManager::Describe(eng::TypeBuilder<WarCampManager>& t) {
  t.Field("tentObject", &WarCampManager::tentObject)
      .Field("birdsObject", &WarCampManager::birdsObject)
      .Field("antsObject", &WarCampManager::antsObject)
      .Method("ClickTent", &WarCampManager::ClickTent)
      .Method("TalkTent", &WarCampManager::TalkTent)
      .Method("ShowTentOptions", &WarCampManager::ShowTentOptions)
      .Method("ExitTentConversation", &WarCampManager::ExitTentConversation)
      .Method("PickUpRope", &WarCampManager::PickUpRope)
      .Method("ClickAnthill", &WarCampManager::ClickAnthill)
      .Method("Cemetery", &WarCampManager::Cemetery)
      .Method("Right", &WarCampManager::Right)
      .Method("Radio", &WarCampManager::Radio);
}

CASEWORK_COMPONENT(WarCampManager);

}  // namespace game
