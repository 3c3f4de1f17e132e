// Progress steps, completion percentages and one-time shouts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/state/cases.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_internal.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game::Tools {
namespace {

// Weights are stored as floats but an integral one reads back as an integer after a restart.
float SumOfMembers(const std::string& key) {
  float sum = 0;
  const std::shared_ptr<Dictionary> members = Prefs::GetAsDictionary(key);  // alive through the loop
  for (const auto& [name, value] : *members) sum += static_cast<float>(value.AsDouble());
  return sum;
}

// Truncates towards zero: a count of 2.5 out of 4 gives 62.5 and returns 62. The limits are tested
// before the cast because converting an out-of-range float to an integer is undefined; a positive
// count over a total of 0 is infinite and gives the maximum. Nothing caps the result at 100, so 3
// out of 2 gives 150.
int32_t Percentage(float count, float total) {
  const float p = count * 100.0f / total;  // single precision, as the carousel has always shown
  if (std::isnan(p)) return 0;            // a total of 0 with nothing counted
  if (p >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (p <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(p);
}

}  // namespace

void AddProgressPref(std::string_view key, float weight) {
  const std::string mission = GetCurrentMission();
  const std::string progress = PrefsKeys::Progress(mission);
  // Must be read before the Set below, which would make every step look recorded already.
  const bool recorded = Prefs::Get(progress, key).has_value();
  if (!recorded) {
    const StringList hinted = GetHelpValues(mission);
    // Only the first recording of a step that is also one of the mission's hints marks a new hint
    // and puts the hint depth back to 1.
    if (std::find(hinted.begin(), hinted.end(), key) != hinted.end()) {
      internal::MarkNewHint();
      Prefs::Set(mission, PrefsKeys::HintDepth, Value(int32_t{1}));
    }
  }
  // The key identifies the step, so adding it again replaces its weight instead of summing: 0.5
  // twice still counts as 0.5.
  Prefs::Set(progress, key, Value(weight));
  internal::SaveAfterWrite();
}

bool ContainsProgressPref(std::string_view key) {
  return Prefs::Get(PrefsKeys::Progress(GetCurrentMission()), key).has_value();
}

void AddProgressExtraPref(std::string_view key, float weight) {
  Prefs::Set(PrefsKeys::ProgressExtra(GetCurrentMission()), key, Value(weight));
  internal::SaveAfterWrite();
}

void AddReturnProgressPref(std::string_view name) {
  // Returned items count towards the extras percentage, not the main one.
  AddProgressExtraPref(PrefsKeys::ReturnedItemPrefix + std::string(name), 0.5f);
}

void RemoveReturnProgressPref(std::string_view name) {
  RemoveProgressPref(PrefsKeys::ReturnedItemPrefix + std::string(name));
}

void RemoveProgressPref(std::string_view key) {
  // Works on the extras dictionary, so it undoes AddProgressExtraPref. A step added by
  // AddProgressPref is taken out by RemoveMissionProgressPref.
  Prefs::UnSet(PrefsKeys::ProgressExtra(GetCurrentMission()), key);
  internal::SaveAfterWrite();
}

void RemoveMissionProgressPref(std::string_view key) {
  // The hint depth set when the step was added stays as it is.
  Prefs::UnSet(PrefsKeys::Progress(GetCurrentMission()), key);
  internal::SaveAfterWrite();
}

float GetProgressCount(std::string_view mission) { return SumOfMembers(PrefsKeys::Progress(mission)); }

float GetProgressExtraCount(std::string_view mission) { return SumOfMembers(PrefsKeys::ProgressExtra(mission)); }

StringList GetProgressList(std::string_view mission) {
  return Prefs::GetAsDictionary(PrefsKeys::Progress(mission))->Keys();
}

float GetTotalMissionPrefs(std::string_view mission) {
  const CaseRecord* c = Cases::Find(mission);
  // For a name that is no case the total is 1, which keeps the division in Percentage defined; a
  // summed weight of 1 then reads as 100 %.
  return c ? c->totalPrefs : 1;
}

float GetTotalMissionExrasPrefs(std::string_view mission) {
  const CaseRecord* c = Cases::Find(mission);
  return c ? c->totalPrefsExtras : 1;
}

int32_t GetMissionPercentage(std::string_view mission) {
  return Percentage(GetProgressCount(mission), GetTotalMissionPrefs(mission));
}

int32_t GetMissionExtrasPercentage(std::string_view mission) {
  return Percentage(GetProgressExtraCount(mission), GetTotalMissionExrasPrefs(mission));
}

StringList GetHelpValues(std::string_view mission) { return internal::HelpValues(mission); }

void ShoutOnlyOnce(std::string_view pref, std::string_view shout) {
  if (GetPrefBool(pref, false)) return;
  // Set before the shout, so a listener that asks for the same shout again returns at the check
  // above.
  SetPrefBool(pref, true);
  internal::Shout(shout);
}

}  // namespace game::Tools
