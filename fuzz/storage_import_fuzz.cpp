// Arbitrary text into the save store's parsers: the whole-store import (compressed and plain),
// raw entries checked and deciphered, genuine entries holding arbitrary JSON read with every
// type, and the store file format. The store lives in memory only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/storage/prefs.h"
#include "game/storage/store_transfer.h"

namespace {

using game::Prefs;

void ReadWithEveryType(std::string_view key) {
  Prefs::ClearCache();
  Prefs::Get(key);
  Prefs::Get<bool>(key);
  Prefs::Get<int32_t>(key);
  Prefs::Get<float>(key);
  Prefs::Get<std::optional<std::string>>(key);
  Prefs::Get<game::StringList>(key);
  Prefs::Get<game::StringSet>(key);
  Prefs::Get<game::Dictionary>(key);
  Prefs::Get<int32_t>(key, "member", 1);
  Prefs::Get<game::StringList>(key, "items");
  Prefs::ClearCache();
  Prefs::Get<game::IntList>(key);
  Prefs::GetAsDictionary(key);
  Prefs::Set(key, "member", game::Value(true));  // a member write over whatever was there
  Prefs::UnSet(key, "member");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::SetSink([](eng::log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks one way in, the rest is the text: one path per run keeps runs short,
  // and the search learns which bytes matter to which parser.
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  static eng::PrefStore store{std::filesystem::path()};  // memory only: nothing is written
  store.DeleteAll();
  Prefs::Bind(&store);
  switch (data[0] % 5) {
    case 0:  // the whole-store import as a player would feed it
      game::Tools::ImportPrefs(text);
      game::Tools::DecompressString(text);
      break;
    case 1:  // its plain JSON underneath, compressed and not, then everything it stored
      game::Tools::ImportPrefs(game::Tools::CompressString(text));
      Prefs::Import(text);
      Prefs::Import(text, game::ImportOptions{.knownRawKeys = {Prefs::Hash("CurrentMission")}});
      for (const auto& [rawKey, rawValue] : store) Prefs::DecodeRaw(rawKey, rawValue);
      Prefs::Export();
      Prefs::Keys();
      break;
    case 2:  // an arbitrary raw value under a key the game reads
      store.Set(Prefs::Hash("CurrentMission"), text);
      ReadWithEveryType("CurrentMission");
      break;
    case 3:  // a genuine entry (good digest, good cipher) whose JSON is arbitrary
      Prefs::SetString("War", text);
      ReadWithEveryType("War");
      break;
    default:  // the store file format
      if (auto parsed = eng::PrefStore::Parse(text)) {
        std::string why;
        Prefs::VerifyEntries(*parsed, why);
      }
      break;
  }
  return 0;
}
