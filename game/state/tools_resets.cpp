// The new-game and restart-mission resets, and the list of known keys.
#include "game/state/cases.h"
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game::Tools {

void ResetForNewGame() {
  // Each setter and delete below would save on its own; the scope leaves one save for the end of
  // the function, or for the end of an outer scope if a caller holds one.
  SaveScope batch;
  SetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, true);
  SetPrefGlobalBool(PrefsKeys::NewGame, true);
  for (const char* key : {PrefsKeys::LatestMissionUnlocked, PrefsKeys::PagerUsed, PrefsKeys::CurrentCarrouselIndex,
                          PrefsKeys::Sequence1Seen, PrefsKeys::Sequence2Seen, PrefsKeys::Sequence3Seen}) {
    DeletePrefsGlobalKey(key);
  }
  SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
  const std::string first = Cases::FirstName();
  SetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, first);
  SetPrefGlobalString(PrefsKeys::CurrentInterview, first);
  for (const std::string& mission : GetAllMissions()) {
    DeleteAllMissionPrefs(mission);
    DeletePrefsGlobalKey(PrefsKeys::Unlocked(mission));
    DeletePrefsGlobalKey(PrefsKeys::MissionFinished(mission));
  }
  // Has to come after the loop, which deletes the unlock flag of each registered mission and would
  // take this one with it.
  SetPrefGlobalBool(PrefsKeys::Unlocked(first), true);
}

void ResetMissionForRestart(std::string_view mission) {
  SaveScope batch;
  DeleteAllMissionPrefs(mission);
  // MissionFinished is a global key outside the mission's dictionary, so the delete above does not
  // reach it. The unlock flag is another such key and stays as it was.
  SetPrefGlobalBool(PrefsKeys::MissionFinished(mission), false);
  SetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, Missions::Interview);
  SetPrefGlobalString(PrefsKeys::CurrentMission, mission);
  SetPrefGlobalString(PrefsKeys::CurrentInterview, mission);
}

StringList KnownKeys() {
  StringList keys = {
      PrefsKeys::CurrentLanguage,   PrefsKeys::LanguageIndex,         PrefsKeys::FullScreen,
      PrefsKeys::Resolution,        PrefsKeys::FrozenDialogs,         PrefsKeys::VolumeMusic,
      PrefsKeys::VolumeVoices,      PrefsKeys::VolumeSfx,             PrefsKeys::CurrentMission,
      PrefsKeys::CurrentInterview,  PrefsKeys::LastScenePlayedGlobal, PrefsKeys::LastMissionPlayedGlobal,
      PrefsKeys::NewGame,           PrefsKeys::OpenGameFirstTime,     PrefsKeys::ComeFromStory,
      PrefsKeys::EndMission,        PrefsKeys::Ending,                PrefsKeys::Sequence1Seen,
      PrefsKeys::Sequence2Seen,     PrefsKeys::Sequence3Seen,         PrefsKeys::PagerUsed,
      PrefsKeys::CurrentCarrouselIndex, PrefsKeys::LatestMissionUnlocked, PrefsKeys::Keys,
  };
  // A fresh copy, so Interview can join as one more scope without touching the registered cases.
  // With three cases there are 4 scopes of 5 keys, which with the 24 fixed keys makes 44.
  StringList scopes = GetAllMissions();
  scopes.push_back(Missions::Interview);
  for (const std::string& m : scopes) {
    // The bare name is a key too: the dictionary of the mission's own flags is stored under it.
    keys.push_back(m);
    keys.push_back(PrefsKeys::Progress(m));
    keys.push_back(PrefsKeys::ProgressExtra(m));
    keys.push_back(PrefsKeys::MissionFinished(m));
    keys.push_back(PrefsKeys::Unlocked(m));
  }
  return keys;
}

}  // namespace game::Tools
