// Marks a case finished in a save store the way its closing does (finished, the next case
// unlocked; the carousel stays on the cassette the player left it at), for a whole-loop script whose earlier case has no rooms in
// this tree. Usage: casework_finish_case SAVE_DIR CASE NEXT_CASE
#include <filesystem>
#include <iostream>

#include "engine/prefs/pref_store.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"
#include "game/storage/save_tool.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: casework_finish_case SAVE_DIR CASE NEXT_CASE\n";
    return 2;
  }
  const std::filesystem::path file = std::filesystem::path(argv[1]) / game::kStoreFileName;
  if (!std::filesystem::exists(file)) {
    std::cerr << "casework_finish_case: no store at " << file << "\n";
    return 1;
  }
  eng::PrefStore store(file, game::Prefs::VerifyEntries);
  game::Prefs::Bind(&store);
  using game::PrefsKeys;
  namespace Tools = game::Tools;
  Tools::SetPrefGlobalBool(PrefsKeys::MissionFinished(argv[2]), true);
  Tools::SetPrefGlobalBool(PrefsKeys::Unlocked(argv[3]), true);
  Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
  const bool saved = game::Prefs::Save();
  game::Prefs::Bind(nullptr);
  if (!saved) {
    std::cerr << "casework_finish_case: the store could not be written\n";
    return 1;
  }
  return 0;
}
