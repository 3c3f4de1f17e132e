// The yes/no panel for hints: its name, captions in upper case, the buttons' actions, the
// single-button form, and Escape through the HUD.
#include "engine/ui/text.h"
#include "game/hud/confirm_hint_modal.h"
#include "game/state/general.h"
#include "tests/game/hud/hints_fixture.h"

namespace hudtest {
namespace {

using game::ConfirmHintModal;

// Creates the panel under its fixed name, fills it with Show, presses its buttons and checks the
// captions, the actions run and the global modal flag. The helpers look the panel up by name on
// each call, so a closed panel reads as missing. Closing has to remove the named object and clear
// the flag together, whichever way it happens.
class ConfirmHintTest : public HintsFixture {
 protected:
  ConfirmHintModal* Build() {
    eng::GameObject* object = game::NamedObjects::Instantiate(ConfirmHintModal::kPrefab, ConfirmHintModal::kName);
    return object ? object->GetComponent<ConfirmHintModal>() : nullptr;
  }
  eng::GameObject* Part(const char* path) {
    eng::GameObject* modal = game::NamedObjects::Find(ConfirmHintModal::kName);
    return modal ? modal->Find(path) : nullptr;
  }
  std::string TextOf(const char* path) {
    eng::GameObject* part = Part(path);
    return part ? part->GetComponent<eng::Text>()->text : "<none>";
  }
};

TEST_F(ConfirmHintTest, AsksWithYesAndNoAndRunsTheChosenAction) {
  ConfirmHintModal* modal = Build();
  ASSERT_NE(modal, nullptr);
  int yes = 0;
  // This short form takes only the yes action; the captions come from the string table, where
  // "Yes" becomes "YES". The title and body keep their case.
  modal->Show("Hint?", "Do you want a hint?", [&yes] { ++yes; });
  EXPECT_TRUE(game::General::ShowingModal);
  EXPECT_EQ(TextOf("Window/Title"), "Hint?");
  EXPECT_EQ(TextOf("Window/Body"), "Do you want a hint?");
  EXPECT_EQ(TextOf("Window/ButtonPositive/Text"), "YES");
  EXPECT_EQ(TextOf("Window/ButtonNegative/Text"), "NO");
  EXPECT_TRUE(Part("Window/ButtonNegative")->activeSelf());
  modal->OnClickPositive();
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(game::NamedObjects::Exists(ConfirmHintModal::kName));
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(ConfirmHintTest, TheNegativeButtonRunsItsOwnAction) {
  ConfirmHintModal* modal = Build();
  ASSERT_NE(modal, nullptr);
  int yes = 0, no = 0;
  modal->Show("T", "B", "ok", "later", [&yes] { ++yes; }, [&no] { ++no; });
  modal->OnClickNegative();
  modal->OnClickNegative();  // closed already
  EXPECT_EQ(yes, 0);
  // The second press must not run the action again, so the count stays at 1.
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(game::NamedObjects::Exists(ConfirmHintModal::kName));
}

TEST_F(ConfirmHintTest, WithoutActionsOnlyACentredButtonShows) {
  ConfirmHintModal* modal = Build();
  ASSERT_NE(modal, nullptr);
  // A negative caption is passed and the button still hides: the missing actions decide, not the
  // text. The remaining button moves to x = 0, the centre.
  modal->Show("T", "B", "ok", "later", nullptr, nullptr);
  EXPECT_FALSE(Part("Window/ButtonNegative")->activeSelf());
  EXPECT_FLOAT_EQ(Part("Window/ButtonPositive")->transform.position.x, 0);
}

TEST_F(ConfirmHintTest, EscapeDestroysIt) {
  ConfirmHintModal* modal = Build();
  ASSERT_NE(modal, nullptr);
  modal->Show("T", "B", nullptr);
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(game::NamedObjects::Exists(ConfirmHintModal::kName));
  EXPECT_FALSE(game::General::ShowingModal);
  EXPECT_FALSE(game::NamedObjects::Exists("PauseModal"));  // Escape stopped at the panel
}

}  // namespace
}  // namespace hudtest
