#pragma once
// The enciphered, tamper-evident key-value store over the engine's preference storage.
//
// Stored entry for a logical key K holding the JSON text J:
//   raw key   = Hash(K)                       32 lowercase hex digits
//   raw value = C + "." + Hash(rawKey + C)    where C = AES.Encrypt(J, skey)
// with Hash(x) = MD5 hex of x + skey. An entry that fails its digest, does not decipher or does
// not parse reads as absent (and stays in the storage until overwritten). The raw keys written
// through PlayerSetString are kept in an index under the logical key "_keys", which makes
// Export and Import of the whole store possible.
//
// Decoded values are cached per logical key. Get(key) and GetAsDictionary(key) hand out the
// cached object itself: a caller that changes it changes the cache, and must Set it to store
// the change. Typed reads return copies.
//
// Prefs never saves on its own: Save() flushes the engine storage (the Tools wrappers do that
// after every write). Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/storage/simple_cast.h"
#include "game/storage/value.h"

namespace eng {
class PrefStore;
}

namespace game {

// How an exported save is taken in.
struct ImportOptions {
  // Restore: the store becomes exactly the imported entries. Merge: imported entries are
  // written over the store's, the others stay.
  bool merge = false;
  // Raw keys the game knows (Prefs::Hash of its logical keys). An entry under any other key is
  // refused unless keepUnknown; an empty set knows every key.
  std::set<std::string, std::less<>> knownRawKeys;
  bool keepUnknown = false;
};

struct ImportResult {
  bool ok = false;
  std::string error;       // why nothing was imported
  std::size_t entries = 0;  // entries written when ok
};

class Prefs {
 public:
  // The storage every operation works on. Binding another store (or nullptr) empties the cache.
  static void Bind(eng::PrefStore* store);
  static eng::PrefStore* store();
  // Forgets every decoded value, as a restart of the game would.
  static void ClearCache();

  static void Set(std::string_view key, Value value);
  // Untyped read: the cached object, or null when there is no valid entry.
  static std::shared_ptr<Value> Get(std::string_view key);
  // Typed read of a top-level entry; the empty value of T when missing (nullopt for optional T).
  template <class T> static T Get(std::string_view key);

  // Member `path` of the dictionary under `key`; nullopt when the entry is missing, is not a
  // dictionary, or lacks the member.
  static std::optional<Value> Get(std::string_view key, std::string_view path);
  // Typed member read; `def`, or the empty value of T, when missing.
  template <class T> static T Get(std::string_view key, std::string_view path, std::optional<T> def = std::nullopt);
  // The cached dictionary under `key`, or a new empty one that is neither cached nor stored.
  // Keep the pointer in a variable to loop over it: `for (x : *GetAsDictionary(k))` frees a
  // new empty dictionary before the loop starts.
  static std::shared_ptr<Dictionary> GetAsDictionary(std::string_view key);
  // Sets one member and stores the whole dictionary; replaces a non-dictionary entry.
  static void Set(std::string_view key, std::string_view path, Value value);

  static void UnSet(std::string_view key);
  static void UnSet(std::string_view key, std::string_view path);
  // The cache holds `key`, or a valid entry exists.
  static bool Exists(std::string_view key);
  // The storage holds raw key Hash(key); the digest is not checked.
  static bool HasKey(std::string_view key);
  // Flushes the engine storage to disk. False (logged by the storage) when that failed. With
  // background writes the outcome comes later, from TakeWriteResult.
  static bool Save();
  // The newest outcome of background writes since the last call (see eng::PrefStore).
  static std::optional<bool> TakeWriteResult();
  static bool WritesInBackground();

  static void SetString(std::string_view key, std::string_view json);
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static std::string Hash(std::string_view value);

  // The key index: raw keys of every entry written through PlayerSetString.
  static StringSet Keys();
  static void PlayerSetString(std::string_view rawKey, std::string_view value);
  static std::optional<std::string> PlayerGetString(std::string_view rawKey);
  static bool PlayerHasKey(std::string_view rawKey);
  static void PlayerDeleteKey(std::string_view rawKey);

  // JSON object of raw key -> raw value for every indexed entry (the index itself excluded).
  static std::string Export();
  // Takes in the raw entries of such JSON, then empties the cache. Every entry is checked
  // first: a value that is not text, fails its digest or does not decipher to JSON, or a key
  // the game does not know (see ImportOptions), refuses the whole text and writes nothing, since
  // a half-imported save is worse than none. Does not save.
  static ImportResult Import(std::string_view json, const ImportOptions& options);
  static bool Import(std::string_view json) { return Import(json, ImportOptions{.merge = true}).ok; }

  // The store's verifier: true when every entry's digest matches under this build's key. A
  // store written under another key, or with one changed byte, fails.
  static bool VerifyEntries(const std::map<std::string, std::string, std::less<>>& entries, std::string& why);

  // The decoded JSON text of a raw entry, verified with its digest: for listing a store.
  static std::optional<std::string> DecodeRaw(std::string_view rawKey, std::string_view rawValue);

 private:
  static std::shared_ptr<Value> Cached(std::string_view key);
  static void Cache(std::string_view key, std::shared_ptr<Value> value);
  static void Store(std::string_view key, const std::shared_ptr<Value>& value);
  static std::shared_ptr<Value> Decode(std::string_view key);
};

template <class T>
T Prefs::Get(std::string_view key) {
  using Held = typename detail::Unwrap<T>::type;
  std::optional<Held> r;
  if (std::shared_ptr<Value> cached = Cached(key)) {
    r = SimpleCast::Convert<Held>(*cached);
  } else if (std::optional<std::string> text = GetString(key)) {
    if (std::optional<JsonNode> node = SimpleCast::Parse(*text)) {
      r = SimpleCast::TryToObject<Held>(*node);
      if (r) Cache(key, std::make_shared<Value>(*r));
    }
  }
  return r ? T(std::move(*r)) : T{};
}

template <class T>
T Prefs::Get(std::string_view key, std::string_view path, std::optional<T> def) {
  using Held = typename detail::Unwrap<T>::type;
  std::optional<Value> v = Get(key, path);
  std::optional<Held> r = v ? SimpleCast::Convert<Held>(*v) : std::nullopt;
  if (!r) return SimpleCast::Default<T>(std::move(def));
  return T(std::move(*r));
}

}  // namespace game
