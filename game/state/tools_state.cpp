/*
 * Reads and writes typed game state through Prefs and decides when it goes to disk. A setter or
 * delete first changes Prefs, then calls SaveAfterWrite, which saves at once or, inside a
 * SaveScope, leaves a mark for the outermost scope to act on. Save outcomes come back directly or
 * by polling and pass through ReportSave, which tells the installed handler about changes only.
 * The scope counter, the pending mark and the failure flag are shared by all these calls without a
 * lock, so they belong on one thread.
 */
#include "game/state/tools_state.h"

#include "game/state/cases.h"
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_internal.h"
#include "game/storage/prefs.h"

namespace game::Tools {
namespace {

// Counts the live SaveScope objects, so scopes can nest across function calls.
int saveScopes = 0;
// Set by a write inside a scope. A scope in which nothing was written ends without a save.
bool savePending = false;

// The handler is built on the first call, so it exists even when another file's static initialiser
// installs one.
ShoutHandler& shoutHandler() {
  static ShoutHandler h;
  return h;
}
NewHintHandler& newHintHandler() {
  static NewHintHandler h;
  return h;
}
SaveStatusHandler& saveStatusHandler() {
  static SaveStatusHandler h;
  return h;
}
// The last known outcome. It starts as false, so a first failure counts as a change and a first
// success does not.
bool savesFailing = false;

// A failure is logged by the storage; here the player is told when a streak starts or ends.
void ReportSave(bool failed) {
  // The outcomes good, bad, bad, good call the handler twice: with true at the second and with
  // false at the fourth.
  if (failed == savesFailing) return;
  // Updated before the handler runs, so SavesFailing() already gives the new answer inside it.
  savesFailing = failed;
  if (saveStatusHandler()) saveStatusHandler()(failed);
}

void SaveNow() {
  const bool ok = Prefs::Save();
  // Without background writes the return value of Save is the final outcome. With them it is not
  // used, since the write may still be under way.
  if (!Prefs::WritesInBackground()) {
    ReportSave(!ok);
    return;
  }
  // Handed to the writer: its outcome, and that of earlier writes, arrives through polling.
  PollSaveStatus();
}

HelpValuesSource& helpValuesSource() {
  static HelpValuesSource s;
  return s;
}

}  // namespace

namespace internal {

void SaveAfterWrite() {
  if (saveScopes > 0) {
    savePending = true;
    return;
  }
  SaveNow();  // a failure is logged by the storage; the game goes on with memory intact
}

void Shout(std::string_view shout) {
  // Calling an empty std::function throws, so the test is what makes a handler optional.
  if (shoutHandler()) shoutHandler()(shout);
}

void MarkNewHint() {
  if (newHintHandler()) newHintHandler()();
}

StringList HelpValues(std::string_view mission) {
  // An installed source replaces the case records completely: an empty list from it is returned as
  // it is, with no fallback to the case.
  if (helpValuesSource()) return helpValuesSource()(mission);
  const CaseRecord* c = Cases::Find(mission);
  return c ? StringList(c->help.begin(), c->help.end()) : StringList();
}

}  // namespace internal

SaveScope::SaveScope() { ++saveScopes; }

SaveScope::~SaveScope() {
  // With two nested scopes the inner end takes the count from 2 to 1 and saves nothing; the outer
  // end reaches 0 and saves for both.
  if (--saveScopes == 0 && savePending) {
    // Cleared so that a later scope without writes does not save again.
    savePending = false;
    SaveNow();
  }
}

void PollSaveStatus() {
  // No result means no write has finished since the last call, and the failure state stays as it
  // is.
  if (const std::optional<bool> ok = Prefs::TakeWriteResult()) ReportSave(!*ok);
}

void SetShoutHandler(ShoutHandler handler) { shoutHandler() = std::move(handler); }
void SetNewHintHandler(NewHintHandler handler) { newHintHandler() = std::move(handler); }
void SetSaveStatusHandler(SaveStatusHandler handler) { saveStatusHandler() = std::move(handler); }
bool SavesFailing() { return savesFailing; }
void SetHelpValuesSource(HelpValuesSource source) { helpValuesSource() = std::move(source); }

// Global keys -------------------------------------------------------------------------------

bool GetPrefGlobalBool(std::string_view key, bool def) {
  // Reading an optional keeps a stored false apart from a missing value, so a default of true does
  // not override it.
  return Prefs::Get<std::optional<bool>>(key).value_or(def);
}
int32_t GetPrefGlobalInt(std::string_view key, int32_t def) {
  return Prefs::Get<std::optional<int32_t>>(key).value_or(def);
}
float GetPrefGlobalFloat(std::string_view key, float def) {
  return Prefs::Get<std::optional<float>>(key).value_or(def);
}
std::optional<std::string> GetPrefGlobalString(std::string_view key) {
  return Prefs::Get<std::optional<std::string>>(key);
}
std::string GetPrefGlobalString(std::string_view key, std::string_view def) {
  std::optional<std::string> v = GetPrefGlobalString(key);
  return v ? std::move(*v) : std::string(def);
}

void SetPrefGlobalBool(std::string_view key, bool value) {
  // The value changes in memory before any save, so the save includes it and reads inside a
  // SaveScope already see it.
  Prefs::Set(key, Value(value));
  internal::SaveAfterWrite();
}
void SetPrefGlobalInt(std::string_view key, int32_t value) {
  Prefs::Set(key, Value(value));
  internal::SaveAfterWrite();
}
void SetPrefGlobalFloat(std::string_view key, float value) {
  Prefs::Set(key, Value(value));
  internal::SaveAfterWrite();
}
void SetPrefGlobalString(std::string_view key, std::string_view value) {
  Prefs::Set(key, Value(value));
  internal::SaveAfterWrite();
}
void DeletePrefsGlobalKey(std::string_view key) {
  Prefs::UnSet(key);
  internal::SaveAfterWrite();
}

// The first case stands in until the key is written, so mission-scoped calls have a dictionary to
// work on from the start.
std::string GetCurrentMission() { return GetPrefGlobalString(PrefsKeys::CurrentMission, Cases::FirstName()); }
std::string GetCurrentInterview() { return GetPrefGlobalString(PrefsKeys::CurrentInterview, Cases::FirstName()); }

StringList GetAllMissions() {
  StringList names;
  for (const CaseRecord* c : Cases::All()) names.push_back(c->name);
  return names;
}

// Mission-scoped keys -----------------------------------------------------------------------

bool GetPrefBool(std::string_view key, bool def) { return GetPrefBool(GetCurrentMission(), key, def); }
bool GetPrefBool(std::string_view mission, std::string_view key, bool def) {
  return Prefs::Get<bool>(mission, key, def);
}
int32_t GetPrefInt(std::string_view key, int32_t def) { return GetPrefInt(GetCurrentMission(), key, def); }
int32_t GetPrefInt(std::string_view mission, std::string_view key, int32_t def) {
  return Prefs::Get<int32_t>(mission, key, def);
}
float GetPrefFloat(std::string_view key, float def) { return Prefs::Get<float>(GetCurrentMission(), key, def); }
std::optional<std::string> GetPrefString(std::string_view key) {
  return Prefs::Get<std::optional<std::string>>(GetCurrentMission(), key);
}
std::string GetPrefString(std::string_view key, std::string_view def) {
  return GetPrefString(GetCurrentMission(), key, def);
}
std::string GetPrefString(std::string_view mission, std::string_view key, std::string_view def) {
  return Prefs::Get<std::string>(mission, key, std::string(def));
}
StringList GetPrefStringArray(std::string_view key) { return GetPrefStringArray(GetCurrentMission(), key); }
StringList GetPrefStringArray(std::string_view mission, std::string_view key) {
  return Prefs::Get<StringList>(mission, key);
}
IntList GetPrefIntArray(std::string_view key, std::optional<IntList> def) {
  return Prefs::Get<IntList>(GetCurrentMission(), key, std::move(def));
}

namespace {

// The mission-scoped setters all end here. Prefs encodes the mission's whole dictionary again for
// one changed member; a SaveScope puts off the disk save, not that encoding.
void SetMember(std::string_view mission, std::string_view key, Value value) {
  Prefs::Set(mission, key, std::move(value));
  internal::SaveAfterWrite();
}

}  // namespace

// The string from GetCurrentMission() lives until the end of the full expression, so the view
// SetMember receives stays valid throughout the call.
void SetPrefBool(std::string_view key, bool value) { SetMember(GetCurrentMission(), key, Value(value)); }
void SetPrefBool(std::string_view mission, std::string_view key, bool value) { SetMember(mission, key, Value(value)); }
void SetPrefInt(std::string_view key, int32_t value) { SetMember(GetCurrentMission(), key, Value(value)); }
void SetPrefInt(std::string_view mission, std::string_view key, int32_t value) {
  SetMember(mission, key, Value(value));
}
void SetPrefFloat(std::string_view key, float value) { SetMember(GetCurrentMission(), key, Value(value)); }
void SetPrefString(std::string_view key, std::string_view value) {
  SetMember(GetCurrentMission(), key, Value(value));
}
void SetPrefString(std::string_view mission, std::string_view key, std::string_view value) {
  SetMember(mission, key, Value(value));
}
void SetPrefStringArray(std::string_view key, StringList value) {
  SetMember(GetCurrentMission(), key, Value(std::move(value)));
}
void SetPrefIntArray(std::string_view key, IntList value) {
  SetMember(GetCurrentMission(), key, Value(std::move(value)));
}

void DeletePrefsKey(std::string_view key) { DeletePrefsKey(GetCurrentMission(), key); }
void DeletePrefsKey(std::string_view mission, std::string_view key) {
  // Removes one member; the mission's dictionary stays stored even when this leaves it empty.
  Prefs::UnSet(mission, key);
  internal::SaveAfterWrite();
}

void DeleteAllMissionPrefs(std::string_view mission) {
  // Calls Prefs directly so that one save covers both deletes. Going through DeletePrefsGlobalKey
  // would save between them when no scope is open.
  Prefs::UnSet(mission);
  Prefs::UnSet(PrefsKeys::Progress(mission));
  internal::SaveAfterWrite();
}

// The flag is mission-scoped, so the answer can change when CurrentMission does.
bool ShowingFinishMission() { return GetPrefBool(PrefsKeys::ShowingFinishMission, false); }

}  // namespace game::Tools
