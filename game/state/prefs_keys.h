#pragma once
// Names of the state keys shared by the whole game. Each constant's value is its own name.
// Mission flags live in the per-mission classes (prefs_keys_<mission>.h).
#include <string>
#include <string_view>

namespace game {

struct PrefsKeys {
  // Global keys: one store entry each.
  static constexpr const char* CurrentLanguage = "CurrentLanguage";
  static constexpr const char* LanguageIndex = "LanguageIndex";
  static constexpr const char* FullScreen = "FullScreen";
  static constexpr const char* Resolution = "Resolution";
  static constexpr const char* FrozenDialogs = "FrozenDialogs";
  static constexpr const char* LargeText = "LargeText";
  static constexpr const char* VolumeMusic = "VolumeMusic";
  static constexpr const char* VolumeVoices = "VolumeVoices";
  static constexpr const char* VolumeSfx = "VolumeSfx";
  static constexpr const char* CurrentMission = "CurrentMission";
  static constexpr const char* CurrentInterview = "CurrentInterview";
  static constexpr const char* LastScenePlayedGlobal = "LastScenePlayedGlobal";
  static constexpr const char* LastMissionPlayedGlobal = "LastMissionPlayedGlobal";
  static constexpr const char* NewGame = "NewGame";
  static constexpr const char* OpenGameFirstTime = "OpenGameFirstTime";
  static constexpr const char* ComeFromStory = "ComeFromStory";
  static constexpr const char* EndMission = "EndMission";
  static constexpr const char* Ending = "Ending";
  static constexpr const char* Sequence1Seen = "Sequence1Seen";
  static constexpr const char* Sequence2Seen = "Sequence2Seen";
  static constexpr const char* Sequence3Seen = "Sequence3Seen";
  static constexpr const char* PagerUsed = "PagerUsed";
  static constexpr const char* CurrentCarrouselIndex = "CurrentCarrouselIndex";
  static constexpr const char* LatestMissionUnlocked = "LatestMissionUnlocked";
  static constexpr const char* Keys = "_keys";  // the store's key index

  // Mission-scoped keys shared by several subsystems (members of the mission's dictionary).
  static constexpr const char* LastScenePlayed = "LastScenePlayed";
  static constexpr const char* Items = "items";
  static constexpr const char* HintDepth = "hint_depth";
  static constexpr const char* ShowingFinishMission = "ShowingFinishMission";
  static constexpr const char* Success = "Success";
  static constexpr const char* Lost = "Lost";
  static constexpr const char* ProcessingPolice = "ProcessingPolice";
  static constexpr const char* SuccessProcessed = "SuccessProcessed";
  static constexpr const char* CharacterTalked = "CharacterTalked";
  static constexpr const char* AvoidDoorsEffect = "AvoidDoorsEffect";

  // Progress steps added by the framework.
  static constexpr const char* PickedItemPrefix = "picked_item_";
  static constexpr const char* ReturnedItemPrefix = "returned_item_";

  // Families of keys built from a mission name M.
  static std::string MissionFinished(std::string_view m) { return "MissionFinished" + std::string(m); }
  static std::string Unlocked(std::string_view m) { return std::string(m) + "_unlocked"; }
  static std::string Progress(std::string_view m) { return std::string(m) + "Progress"; }
  static std::string ProgressExtra(std::string_view m) { return std::string(m) + "ProgressExtra"; }
  // Mission-scoped resume point of M.
  static std::string LastScenePlayedGlobalOf(std::string_view m) { return "LastScenePlayedGlobal" + std::string(m); }
};

}  // namespace game
