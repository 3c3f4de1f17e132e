#pragma once
// The base of every War room: on the first frame the HUD icons show and the room takes the
// HUD's inventory grid. Rooms override Start, call this first, then EnterRoom() (admission
// rooms and front rooms add their area's resume key: EnterAdmissionRoom / EnterFrontRoom).
//
// It also holds the words the War rooms share: hiding a sprite and its marker the way a
// restore does, finding a character's skeleton, the talk hook, the door check of the front,
// and handing over an item the story gives, which is never lost to a full briefcase.
#include <string_view>

#include "game/audio/sound_ids.h"
#include "game/scene/base_manager.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace game {

class WarBaseManager : public BaseManager {
 public:
  // A War room is played in the War case: started straight in a room (a test, --scene), it
  // makes War the current mission, as the machine would, before the base reads it.
  void Awake() override;
  void Start() override;

  // The front opens only after admission: the hub's war door and every other way in ask this.
  static bool FrontOpen();

 protected:
  // EnterRoom with the area's resume key: "LastScenePlayedAdmissions" / "LastScenePlayedWar".
  void EnterAdmissionRoom();
  void EnterFrontRoom();

  // An item the story hands over, into the briefcase with its banner and sound (no flight).
  // False when the briefcase is full (it says so): the caller then changes nothing, so the
  // same tap offers the item again once there is room.
  static bool GiveItem(std::string_view item);
  // The same for an item that replaces one held (a bucket filled, a pole spent): `spent` goes
  // only once `given` is in, and makes the room for it when the briefcase is full.
  static bool GiveItemFor(std::string_view given, std::string_view spent);

  // The sprite of that name under "Items" or, failing that, "SceneElements" (nullptr if none).
  eng::GameObject* Sprite(std::string_view name) const;
  // For RestoreSceneState: the sprite clear at once and off (a later fade-in brings it back).
  void HideSprite(std::string_view name) const;
  // A sprite and its marker gone.
  void HideSpriteAndSpot(std::string_view name) const;
  // The sprite on and in over 0.5 s, under whichever container holds it.
  void FadeInSprite(std::string_view name) const;
  // The object at `path` ("Characters/Captain"): the first segment active, the rest active or
  // not. A plain name is looked for anywhere in the room, active or not.
  eng::GameObject* FindObject(std::string_view path) const;
  // The skeleton of the object at `path`; logged and nullptr if missing.
  eng::SkeletonAnimation* FindSkeleton(std::string_view path) const;
  // One frame of the talk hook: track 1 follows whether the opponent is talking.
  void SyncTalk(eng::SkeletonAnimation* skeleton) const;
  // Whatever is said or spoken ends: the presenter's empty tap, every voice-over gone.
  static void DestroySounds();
  // Switches the object at `path` (a character, a tappable) off or on, if it exists.
  void Deactivate(std::string_view path) const { SetObjectActive(path, false); }
  void SetObjectActive(std::string_view path, bool active) const;
  // Plays `anim` on a track of a skeleton (nothing when the skeleton is missing); a mix of 0
  // when `snap` (a restore shows the end state at once).
  static void Play(eng::SkeletonAnimation* skeleton, int track, std::string_view anim, bool loop, bool snap = false);
  static void PlaySoundAt(SoundFx sound, float volume);
};

}  // namespace game
