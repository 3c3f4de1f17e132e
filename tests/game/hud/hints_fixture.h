/*
 * Extends the HUD fixture in a fixed order: write the string table, point a fresh localization
 * manager at it, install the hint handlers, and only then bring up the HUD. Tear-down unhooks the
 * handlers before the base cleans up. The accessors find the pager by its object name, so they
 * also give an answer when none is open.
 */
#pragma once
// The HUD in the Dog case with the hint links installed and a small string table of its own
// (written to the test's folder), so each test knows exactly which hint lines exist.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "game/hud/hints.h"
#include "game/hud/named_objects.h"
#include "game/hud/pager.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {

class HintsFixture : public HudFixture {
 public:
  void SetUp() override {
    HudFixture::SetUp();
    // A fatal failure in the base set-up returns only from that function, so this one has to stop
    // by itself.
    if (HasFatalFailure()) return;
    const fs::path strings = dir_ / "strings";
    fs::create_directories(strings / "en");
    nlohmann::ordered_json table;
    table["items"] = nlohmann::ordered_json::array();
    for (const auto& [key, value] : Strings()) table["items"].push_back({{"key", key}, {"value", value}});
    // The file starts with a UTF-8 byte order mark, which the loader must cope with. The temporary
    // stream closes at the end of the statement, so the table is on disk before anything reads it.
    std::ofstream(strings / "en" / "generic_values.json") << "\xEF\xBB\xBF" << table.dump(1);
    // An instance left from earlier would keep its old strings, so it goes before the new settings
    // are applied.
    game::LocalizationManager::DropInstance();
    game::LocalizationSettings settings;
    settings.dataRoot = strings;
    settings.storedLanguage = [] { return std::optional<std::string>("en"); };
    game::LocalizationManager::Configure(settings);
    game::Hints::InstallHints();
    Hud();
  }

  void TearDown() override {
    // Both hooks are global; left installed, they would carry over into the next test.
    game::Tools::SetNewHintHandler({});
    game::Tools::SetHelpValuesSource({});
    HudFixture::TearDown();
  }

  static std::vector<std::pair<std::string, std::string>> Strings() {
    return {{"help_empty_1", "No step left"},
            {"help_empty", "All done"},
            {"help_put_back", "Put things back"},
            {"yes", "Yes"},
            {"no", "No"},
            {"help_dog_picked_item_Rubber_1", "Look around"},
            {"help_dog_picked_item_Rubber_2", "Check the sink"},
            {"help_dog_picked_item_Rubber_3", "Take the rubber glove"},
            {"help_dog_picked_item_Paper_1", "Something to write on"},
            {"help_dog_picked_item_Paper_2", "The paper on the table"},
            {"help_dog_picked_item_RollingPin_2", "A gap: line 1 is missing"},
            {"help_monster_picked_item_MonsterRope_1", "Rope one"},
            {"help_monster_picked_item_MonsterRope_2", "Rope two"}};
  }

  game::Pager* OpenPager() {
    eng::GameObject* object = game::NamedObjects::Find(game::Pager::kName);
    return object ? object->GetComponent<game::Pager>() : nullptr;
  }
  // The marker text keeps a missing pager apart from an open one with an empty body.
  std::string Body() {
    game::Pager* pager = OpenPager();
    return pager && pager->body ? pager->body->text : "<no pager>";
  }
  bool MoreHintsShown() {
    game::Pager* pager = OpenPager();
    return pager && pager->moreHints && pager->moreHints->activeSelf();
  }
  // Every step of the mission's list reached, so only the end texts remain.
  void ReachEveryStep() {
    for (const std::string& step : game::Tools::GetHelpValues(game::Tools::GetCurrentMission())) {
      game::Tools::AddProgressPref(step);
    }
  }
};

}  // namespace hudtest
