#pragma once
// The game's state vocabulary: every read and write of saved state goes through these.
//
// `Tools` is the game's static utility vocabulary. It is a namespace rather than a class so that
// each subsystem declares its own part in its own header, in `namespace game::Tools`, and every
// caller still writes Tools::Name(...): the state operations are here, the whole-store transfer
// in game/storage/store_transfer.h, and later subsystems (strings, scene loading) add theirs in
// their own folders.
//
// Three kinds of state:
//  - global keys: one store entry per key (settings, the game-wide position);
//  - mission-scoped keys: members of one dictionary per mission, stored under the mission's
//    name. Calls without a mission use the current one, read from "CurrentMission" every time;
//  - progress: steps reached, with weights, in the dictionaries M + "Progress" and
//    M + "ProgressExtra".
// Every setter and every delete saves to disk at once (a SaveScope defers that to its end).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/storage/value.h"

namespace game::Tools {

// Global keys.
bool GetPrefGlobalBool(std::string_view key, bool def = false);
int32_t GetPrefGlobalInt(std::string_view key, int32_t def = 0);
float GetPrefGlobalFloat(std::string_view key, float def = 0);
std::string GetPrefGlobalString(std::string_view key, std::string_view def);
std::optional<std::string> GetPrefGlobalString(std::string_view key);  // nullopt when missing
void SetPrefGlobalBool(std::string_view key, bool value);
void SetPrefGlobalInt(std::string_view key, int32_t value);
void SetPrefGlobalFloat(std::string_view key, float value);
void SetPrefGlobalString(std::string_view key, std::string_view value);
void DeletePrefsGlobalKey(std::string_view key);
// A text passed where a flag is expected would turn into `true`.
bool GetPrefGlobalBool(std::string_view, const char*) = delete;
void SetPrefGlobalBool(std::string_view, const char*) = delete;

std::string GetCurrentMission();    // "CurrentMission", default the first case
std::string GetCurrentInterview();  // "CurrentInterview", default the first case
StringList GetAllMissions();        // the registered cases in carousel order

// Mission-scoped keys: the current mission, or the one named.
bool GetPrefBool(std::string_view key, bool def = false);
bool GetPrefBool(std::string_view mission, std::string_view key, bool def);
int32_t GetPrefInt(std::string_view key, int32_t def = 0);
int32_t GetPrefInt(std::string_view mission, std::string_view key, int32_t def);
float GetPrefFloat(std::string_view key, float def = 0);
std::optional<std::string> GetPrefString(std::string_view key);  // nullopt when missing
std::string GetPrefString(std::string_view key, std::string_view def);
std::string GetPrefString(std::string_view mission, std::string_view key, std::string_view def);
StringList GetPrefStringArray(std::string_view key);  // empty when missing, never null
StringList GetPrefStringArray(std::string_view mission, std::string_view key);
IntList GetPrefIntArray(std::string_view key, std::optional<IntList> def = std::nullopt);
bool GetPrefBool(std::string_view, const char*) = delete;

void SetPrefBool(std::string_view key, bool value);
void SetPrefBool(std::string_view mission, std::string_view key, bool value);
void SetPrefInt(std::string_view key, int32_t value);
void SetPrefInt(std::string_view mission, std::string_view key, int32_t value);
void SetPrefFloat(std::string_view key, float value);
void SetPrefString(std::string_view key, std::string_view value);
void SetPrefString(std::string_view mission, std::string_view key, std::string_view value);
void SetPrefStringArray(std::string_view key, StringList value);
void SetPrefIntArray(std::string_view key, IntList value);
void SetPrefBool(std::string_view, const char*) = delete;

void DeletePrefsKey(std::string_view key);
void DeletePrefsKey(std::string_view mission, std::string_view key);
// Deletes the entries `mission` and `mission` + "Progress"; the extra progress stays.
void DeleteAllMissionPrefs(std::string_view mission);
bool ShowingFinishMission();

// Progress, always of the current mission.
// Records a step with its weight (the latest weight counts). Reaching a step that has hints for
// the first time marks a new hint and starts the hints of the next step at depth 1.
void AddProgressPref(std::string_view key, float weight = 1);
bool ContainsProgressPref(std::string_view key);
void AddProgressExtraPref(std::string_view key, float weight);
void AddReturnProgressPref(std::string_view name);     // "returned_item_" + name, 0.5 extra
void RemoveReturnProgressPref(std::string_view name);  // its removal
void RemoveProgressPref(std::string_view key);         // from the extra progress
void RemoveMissionProgressPref(std::string_view key);  // from the progress: the step is undone
float GetProgressCount(std::string_view mission);
float GetProgressExtraCount(std::string_view mission);
StringList GetProgressList(std::string_view mission);  // step names in the order reached
float GetTotalMissionPrefs(std::string_view mission);
float GetTotalMissionExrasPrefs(std::string_view mission);
// Sum x 100 / total in single precision, truncated; not clamped (more than 100 is possible).
int32_t GetMissionPercentage(std::string_view mission);
int32_t GetMissionExtrasPercentage(std::string_view mission);
// The progress steps the hint tables give hints for, in order; empty without a table.
StringList GetHelpValues(std::string_view mission);

// Shows `shout` once per mission: sets the current mission's flag `pref` the first time.
void ShoutOnlyOnce(std::string_view pref, std::string_view shout);

// The two resets. Each is saved as a whole, so a crash leaves the state before or after it.
// New game: clears every mission's flags and progress, the unlocks and the game-wide position.
void ResetForNewGame();
// Restart one mission from the carousel: clears its flags and progress and sends the player
// to its interview.
void ResetMissionForRestart(std::string_view mission);

// Every top-level logical key of the vocabulary, for naming raw entries in save listings.
StringList KnownKeys();

// While one is alive, the saves of Tools writes wait; the last scope to end saves once.
class SaveScope {
 public:
  SaveScope();
  ~SaveScope();
  SaveScope(const SaveScope&) = delete;
  SaveScope& operator=(const SaveScope&) = delete;
};

// Links to subsystems above the state (installed by them; empty means nothing happens).
using ShoutHandler = std::function<void(std::string_view shout)>;   // HUD presenter's Shout
using NewHintHandler = std::function<void()>;                       // game controller's new-hint mark
using HelpValuesSource = std::function<StringList(std::string_view mission)>;  // replaces the cases' hint lists (tests)
void SetShoutHandler(ShoutHandler handler);
void SetNewHintHandler(NewHintHandler handler);
// Told once when saves start failing (true) and once when one succeeds again (false), so the
// player sees a failure streak once; the game goes on either way.
using SaveStatusHandler = std::function<void(bool failing)>;
void SetSaveStatusHandler(SaveStatusHandler handler);
bool SavesFailing();
// With background saves, outcomes arrive later: the game controller calls this every frame.
void PollSaveStatus();
void SetHelpValuesSource(HelpValuesSource source);

}  // namespace game::Tools
