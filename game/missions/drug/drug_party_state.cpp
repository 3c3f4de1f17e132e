#include "game/missions/drug/drug_party_state.h"

#include "game/inventory/items_manager.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/state/tools_state.h"

namespace game::DrugParty {
namespace {
constexpr int kHotAbove = 26;
bool Flag(const char* key, bool def = false) { return Tools::GetPrefBool(key, def); }
}  // namespace

PartyState State() {
  if (Flag(PrefsKeysDrug::ExtasisKilled)) return PartyState::Killed;
  if (Flag(PrefsKeysDrug::ExtasisRelaxed, true)) return PartyState::Quiet;
  if (Flag(PrefsKeysDrug::ExtasisExcited)) return PartyState::Excited;
  return PartyState::Chill;
}

int ACTemp() { return Tools::GetPrefInt(PrefsKeysDrug::ACTemp, PrefsKeysDrug::ACTempDefault); }

bool AcHot() { return Flag(PrefsKeysDrug::ACColdModeOff) && ACTemp() > kHotAbove; }

bool PillHot() {
  return (ItemsManager::ContainsItem(Drug::Waters) && Flag(PrefsKeysDrug::WaterHoseBroken)) || AcHot();
}

bool CheckExtasisKilled() {
  const bool dies = ItemsManager::ContainsItem(Drug::Waters) && Flag(PrefsKeysDrug::ExtasisExcited) &&
                    Flag(PrefsKeysDrug::WaterHoseBroken) && AcHot();
  if (!dies) return Flag(PrefsKeysDrug::ExtasisKilled);
  // The step is written wherever the pill dies, the kitchen too: a player who kills it there
  // and never looks into the living room again still reaches every step.
  Tools::SaveScope save;
  Tools::SetPrefBool(PrefsKeysDrug::ExtasisKilled, true);
  Tools::AddProgressPref(PrefsKeysDrug::ExtasisKilled);
  return true;
}

}  // namespace game::DrugParty
