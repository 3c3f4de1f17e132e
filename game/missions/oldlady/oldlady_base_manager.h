#pragma once
// The base of every OldLady room: on the first frame the HUD icons show and the room takes the
// HUD's inventory grid. Rooms override Start, call this first, then EnterRoom() (house rooms
// and school rooms add their area's resume key: EnterHouseRoom / EnterSchoolRoom).
//
// It also holds the few words the OldLady rooms share: hiding a sprite and its marker the way a
// restore does, finding a character's skeleton, and the talk hook of a talking character.
#include <string_view>

#include "game/scene/base_manager.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace game {

class OldLadyBaseManager : public BaseManager {
 public:
  // An OldLady room is played in the OldLady case: started straight in a room (a test,
  // --scene), it makes OldLady the current mission, as the machine would, before the base
  // reads it.
  void Awake() override;
  void Start() override;

 protected:
  // EnterRoom with the area's resume key: "LastSceneHouse" / "LastSceneSchool" as well.
  void EnterHouseRoom();
  void EnterSchoolRoom();

  // The sprite of that name under "Items" or, failing that, "SceneElements" (nullptr if none).
  eng::GameObject* Sprite(std::string_view name) const;
  // For RestoreSceneState: the sprite clear at once and off (a later fade-in brings it back).
  void HideSprite(std::string_view name) const;
  // A sprite and its marker gone.
  void HideSpriteAndSpot(std::string_view name) const;
  // The object at `path` ("Characters/Cat"): the first segment active, the rest active or not
  // (a character switched off on restore is switched on again later). A plain name is looked
  // for anywhere in the room, active or not.
  eng::GameObject* FindObject(std::string_view path) const;
  // The skeleton of the object at `path` ("Characters/Cat"); logged and nullptr if missing.
  eng::SkeletonAnimation* FindSkeleton(std::string_view path) const;
  // One frame of the talk hook: track 1 follows whether the opponent is talking.
  void SyncTalk(eng::SkeletonAnimation* skeleton) const;
  // Whatever is said or spoken ends: the presenter's empty tap, every voice-over gone.
  static void DestroySounds();
  // Switches the object at `path` (a character, a tappable) off or on, if it exists.
  void Deactivate(std::string_view path) const { SetObjectActive(path, false); }
  void SetObjectActive(std::string_view path, bool active) const;
  // Plays `anim` once on the track of a skeleton (nothing when the skeleton is missing).
  static void PlayOnce(eng::SkeletonAnimation* skeleton, int track, std::string_view anim);
};

}  // namespace game
