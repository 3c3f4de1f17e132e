// Sound ids: names in declaration order, lookups both ways, and the clips shipped for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/audio/sound_ids.h"

namespace {

namespace fs = std::filesystem;
using game::MusicFx;
using game::SoundFx;

// Checks the id lists against fixed samples, against each other and against the clip files on
// disk. The lookups turn an id into its name and a name back into an optional id, and the same
// names serve as file names. Adding, moving or renaming an id therefore touches the numbers here
// as well as the shipped clips.
TEST(SoundIds, NamesFollowTheEnumerationValues) {
  struct Case { SoundFx id; int value; std::string_view name; };
  // Samples from across the list pin the numbers. An id inserted in the middle shifts those after
  // it and fails the later rows.
  const Case cases[] = {
      {SoundFx::None, 0, "None"},           {SoundFx::ButtonClick, 1, "ButtonClick"},
      {SoundFx::WoodDoorOpen, 9, "WoodDoorOpen"}, {SoundFx::Roar, 67, "Roar"},
      {SoundFx::Plunger, 86, "Plunger"},     {SoundFx::ThermalSwitchOn, 99, "ThermalSwitchOn"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
    EXPECT_EQ(game::NameOf(c.id), c.name);
    EXPECT_EQ(game::SoundFxFromName(c.name), c.id);
  }
  EXPECT_EQ(game::NameOf(MusicFx::MainMenu), "MainMenu");
  EXPECT_EQ(static_cast<int>(MusicFx::Sequence1_1), 4);
  EXPECT_EQ(game::NameOf(MusicFx::Ending_2), "Ending_2");
  EXPECT_EQ(static_cast<int>(MusicFx::Ending_Theme), 11);
  EXPECT_EQ(game::MusicFxFromName("Ending_1"), MusicFx::Ending_1);
}

TEST(SoundIds, UnknownNamesAndCaseMismatchesAreNotIds) {
  // Lookups are exact: no case folding, no trimming of the trailing space, no folder prefix. An
  // empty name gives no id either, rather than None.
  for (std::string_view name : {"", "roar", "Roar ", "Mfx/MainMenu", "NotASound"}) {
    EXPECT_FALSE(game::SoundFxFromName(name).has_value()) << name;
    EXPECT_FALSE(game::MusicFxFromName(name).has_value()) << name;
  }
}

TEST(SoundIds, NamesAreUniqueAndTheListsDisjoint) {
  // One set takes both lists, so a name used for an effect and a music id fails in the second
  // loop. The 112 are 100 effects, 0 to 99 with None included, and 12 music ids, 0 to 11.
  std::set<std::string_view> all;
  for (auto n : game::AllSoundFxNames()) EXPECT_TRUE(all.insert(n).second) << n;
  for (auto n : game::AllMusicFxNames()) EXPECT_TRUE(all.insert(n).second) << n;
  EXPECT_EQ(all.size(), 112u);
}

// Every effect but None ships a clip, and the folders hold nothing that is not an id; music
// ships every id except the narrations, which are recorded separately.
TEST(SoundIds, ShippedClipsMatchTheIds) {
  const fs::path data = CASEWORK_DATA_DIR;
  std::set<std::string> sfx, mfx;
  // stem() drops folder and extension, which leaves the bare name to compare with the ids.
  for (const auto& e : fs::directory_iterator(data / "Sfx")) sfx.insert(e.path().stem().string());
  for (const auto& e : fs::directory_iterator(data / "Mfx")) mfx.insert(e.path().stem().string());
  for (auto n : game::AllSoundFxNames()) EXPECT_EQ(sfx.count(std::string(n)), n == "None" ? 0u : 1u) << n;
  for (const auto& f : sfx) EXPECT_TRUE(game::SoundFxFromName(f).has_value()) << f;
  for (const auto& f : mfx) EXPECT_TRUE(game::MusicFxFromName(f).has_value()) << f;
  // Only these music clips have to exist. A narration file may be there or not; the loop above
  // merely asks that its name be an id.
  for (MusicFx m : {MusicFx::MainMenu, MusicFx::FanLoop, MusicFx::ElectronicMusic, MusicFx::ChillMusic,
                    MusicFx::Progress_2, MusicFx::Ending_Theme}) {
    EXPECT_EQ(mfx.count(std::string(game::NameOf(m))), 1u) << game::NameOf(m);
  }
}

}  // namespace
