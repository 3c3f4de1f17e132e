// Arbitrary text into the save store's parsers: the whole-store import (compressed and plain),
// raw entries checked and deciphered, genuine entries holding arbitrary JSON read with every
// type, and the store file format.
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
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static eng::PrefStore store{std::filesystem::path()};  // memory only
  store.DeleteAll();
  Prefs::Bind(&store);

  // The whole-store import as a player would feed it, and its plain JSON underneath.
  game::Tools::ImportPrefs(text);
  game::Tools::ImportPrefs(game::Tools::CompressString(text));
  Prefs::Import(text);
  Prefs::Import(text, game::ImportOptions{.knownRawKeys = {Prefs::Hash("CurrentMission")}});
  for (const auto& [rawKey, rawValue] : store) Prefs::DecodeRaw(rawKey, rawValue);
  Prefs::Export();
  Prefs::Keys();

  // An arbitrary raw value under a key the game reads.
  store.Set(Prefs::Hash("CurrentMission"), text);
  ReadWithEveryType("CurrentMission");

  // A genuine entry (good digest, good cipher) whose JSON is arbitrary.
  Prefs::SetString("War", text);
  ReadWithEveryType("War");

  if (auto parsed = eng::PrefStore::Parse(text)) {
    std::string why;
    Prefs::VerifyEntries(*parsed, why);
  }
  game::Tools::DecompressString(text);
  return 0;
}
