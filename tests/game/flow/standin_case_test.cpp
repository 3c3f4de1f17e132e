// A case added through the registry alone (its record, one room in a data overlay, no code in
// the framework) is played from the carousel through the interview, the machine and its room
// to the game's ending; with no dialogue lines of its own, each interview goes on by itself.
#include <unistd.h>

#include <fstream>

#include "engine/core/registry.h"
#include "flow_fixture.h"
#include "game/flow/carrousel_manager.h"
#include "game/flow/mission_utils.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/state/cases.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace flowtest {
namespace {

// The stand-in case's whole room script: one tap solves the case.
class StandinRoom : public eng::Component {
 public:
  void Start() override { game::HUD::Instance(); }  // every room runs under the HUD
  void Solve() {
    game::Tools::SetPrefGlobalBool(game::PrefsKeys::EndMission, true);
    if (game::GameController* gc = game::GameController::Instance()) gc->SetupSuccessState();
  }
  static void Describe(eng::TypeBuilder<StandinRoom>& t) { t.Method("Solve", &StandinRoom::Solve); }
};
CASEWORK_COMPONENT(StandinRoom);

class StandinCase : public FlowFixture {
 public:
  void SetUp() override {
    FlowFixture::SetUp();
    overlay_ = fs::temp_directory_path() / ("casework_standin_" + std::to_string(::getpid()));
    fs::create_directories(overlay_ / "Scenes");
    std::ofstream(overlay_ / "Scenes" / "StandinDoors.json")
        << R"({"objects": [{"name": "StandinRoom", "components": [{"type": "StandinRoom"}]}]})";
    engine().resources().AddOverlay(overlay_);
    game::CaseRecord r;
    r.name = "Standin";
    r.slot = 100;  // after every real case: its closing conversation is the game's last
    r.itemOnItemRank = 100;
    r.firstScene = "StandinDoors";
    r.scenes = {"StandinDoors"};
    r.totalPrefs = 1;
    r.help = {"Solved"};
    game::Cases::Register(std::move(r));
  }
  void TearDown() override {
    game::Cases::Unregister("Standin");
    FlowFixture::TearDown();
    std::error_code ec;
    fs::remove_all(overlay_, ec);
  }
  fs::path overlay_;
};

TEST_F(StandinCase, PlaysFromTheCarouselThroughItsEnding) {
  const int index = static_cast<int>(game::Tools::GetAllMissions().size()) - 1;
  ASSERT_EQ(game::Tools::GetAllMissions()[index], "Standin");
  game::Tools::SetPrefGlobalInt(game::PrefsKeys::CurrentCarrouselIndex, index);
  game::MissionUtils::UnlockMissionsToTarget("Standin");
  Load("Carrousel");
  auto* carrousel = Component<game::CarrouselManager>("CarrouselManager");
  ASSERT_NE(carrousel, nullptr);
  carrousel->SelectMission();
  Seconds(game::CarrouselManager::kSelectDelay + 0.1f);
  ASSERT_TRUE(UntilScene("Interview", 5));
  ASSERT_TRUE(UntilScene("Machine", 10)) << game::Tools::GetCurrentInterview() << ": the missing opening conversation does not hold the interview";
  ASSERT_TRUE(UntilScene("StandinDoors", 15));
  EXPECT_EQ(game::Tools::GetCurrentMission(), "Standin");
  Seconds(1);  // the curtain opens on the room
  ASSERT_NE(game::GameController::Instance(), nullptr);
  world().BeginFrame();  // inside a frame, as the tap that solves it would be
  Component<StandinRoom>("StandinRoom")->Solve();
  world().EndFrame();
  ASSERT_TRUE(UntilScene("Interview", 10)) << scene();
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool(game::PrefsKeys::MissionFinished("Standin"), false));
  ASSERT_TRUE(UntilScene("Ending", 10));
}

}  // namespace
}  // namespace flowtest
