/*
 * Keeps logical keys and typed values on top of a store of raw text entries. A write puts the
 * value in a cache, turns it into JSON, enciphers it, appends a digest and stores it under the
 * hashed key; a read takes the cached object or runs those steps backwards. An index entry lists
 * the raw keys in use, and Export and Import work from raw entries and keep that index in step.
 * The bound store and the cache are shared by the whole class, so Bind has to come before any
 * access to the store.
 */
#include "game/storage/prefs.h"

#include <cassert>
#include <map>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/build_settings.h"
#include "game/storage/aes.h"
#include "game/storage/md5.h"

namespace game {
namespace {

// The 17 counts the closing zero, which the view below leaves out. AES::Encrypt needs 16, 24 or 32
// bytes, so another length must be one of those.
static_assert(sizeof(build::kStoreKey) == 17, "the store key is 16 ASCII characters");
constexpr std::string_view kStoreKey(build::kStoreKey, 16);
constexpr std::string_view kIndexKey = "_keys";

struct State {
  eng::PrefStore* store = nullptr;
  // Decoded values by logical key, not by raw key. The transparent comparison lets a string_view
  // be looked up without building a string.
  std::map<std::string, std::shared_ptr<Value>, std::less<>> cache;
};

State& state() {
  static State s;
  return s;
}

eng::PrefStore& Storage() {
  assert(state().store && "Prefs::Bind a store before use");
  return *state().store;
}

const std::string& IndexRawKey() {
  static const std::string raw = Prefs::Hash(kIndexKey);
  return raw;
}

// The raw key is part of the digested text, so an entry copied under a different key no longer
// matches its digest.
std::string Digest(std::string_view rawKey, std::string_view cipher) {
  std::string text;
  text.reserve(rawKey.size() + cipher.size());
  text += rawKey;
  text += cipher;
  return Prefs::Hash(text);
}

}  // namespace

void Prefs::Bind(eng::PrefStore* store) {
  state().store = store;
  // Cached values came from the previous store and would hide what the new one holds. The store is
  // kept as a plain pointer and not deleted here, so it must outlive its use.
  state().cache.clear();
}

eng::PrefStore* Prefs::store() { return state().store; }

// Objects that callers still hold stay alive, but they are no longer the ones later reads return.
void Prefs::ClearCache() { state().cache.clear(); }

std::shared_ptr<Value> Prefs::Cached(std::string_view key) {
  auto& cache = state().cache;
  auto it = cache.find(key);
  return it == cache.end() ? nullptr : it->second;
}

void Prefs::Cache(std::string_view key, std::shared_ptr<Value> value) {
  auto& cache = state().cache;
  auto it = cache.find(key);
  if (it == cache.end()) {
    cache.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void Prefs::Store(std::string_view key, const std::shared_ptr<Value>& value) {
  Cache(key, value);
  SetString(key, SimpleCast::ToJson(*value));
}

void Prefs::Set(std::string_view key, Value value) { Store(key, std::make_shared<Value>(std::move(value))); }

// Null covers a missing entry, a failed digest or decryption, and text that does not parse. None
// of these is cached, so the next read tries again.
std::shared_ptr<Value> Prefs::Decode(std::string_view key) {
  std::optional<std::string> text = GetString(key);
  if (!text) return nullptr;
  std::optional<JsonNode> node = SimpleCast::Parse(*text);
  if (!node) return nullptr;
  auto value = std::make_shared<Value>(SimpleCast::ToObject(*node));
  Cache(key, value);
  return value;
}

// Returns the cached object itself, not a copy. A change made through it shows in later reads but
// reaches the store only through Store.
std::shared_ptr<Value> Prefs::Get(std::string_view key) {
  if (std::shared_ptr<Value> cached = Cached(key)) return cached;
  return Decode(key);
}

std::optional<Value> Prefs::Get(std::string_view key, std::string_view path) {
  std::shared_ptr<Value> v = Get(key);
  const Dictionary* d = v ? v->As<Dictionary>() : nullptr;
  const Value* member = d ? d->Find(path) : nullptr;
  if (!member) return std::nullopt;
  return *member;
}

std::shared_ptr<Dictionary> Prefs::GetAsDictionary(std::string_view key) {
  std::shared_ptr<Value> v = Get(key);
  // The returned pointer aims at the dictionary inside the Value and shares ownership of that
  // Value, so it stays valid after the cache drops the entry. The empty dictionary below is in no
  // cache, so changes to it are lost.
  if (v && v->Is<Dictionary>()) return std::shared_ptr<Dictionary>(v, v->As<Dictionary>());
  return std::make_shared<Dictionary>();
}

void Prefs::Set(std::string_view key, std::string_view path, Value value) {
  std::shared_ptr<Value> v = Get(key);
  // A missing or unreadable entry, or one that holds another type, is replaced by a new dictionary
  // with this one member.
  if (!v || !v->Is<Dictionary>()) v = std::make_shared<Value>(Dictionary());
  (*v->As<Dictionary>())[path] = std::move(value);
  Store(key, v);
}

void Prefs::UnSet(std::string_view key) {
  auto& cache = state().cache;
  // Without this, Get would go on returning the cached value after the entry is gone from the
  // store.
  if (auto it = cache.find(key); it != cache.end()) cache.erase(it);
  PlayerDeleteKey(Hash(key));
}

void Prefs::UnSet(std::string_view key, std::string_view path) {
  std::shared_ptr<Value> v = Get(key);
  // Nothing to remove from, and no empty dictionary is stored in its place.
  if (!v || !v->Is<Dictionary>()) return;
  v->As<Dictionary>()->Erase(path);
  Store(key, v);
}

// An uncached entry counts only if it passes its digest and decrypts, whereas HasKey asks just
// whether the raw key is in the store.
bool Prefs::Exists(std::string_view key) { return Cached(key) != nullptr || GetString(key).has_value(); }

bool Prefs::HasKey(std::string_view key) { return Storage().Has(Hash(key)); }

bool Prefs::Save() { return Storage().Save(); }

std::optional<bool> Prefs::TakeWriteResult() { return Storage().TakeWriteResult(); }

bool Prefs::WritesInBackground() { return Storage().backgroundWrites(); }

std::string Prefs::Hash(std::string_view value) {
  std::string text;
  text.reserve(value.size() + kStoreKey.size());
  text += value;
  text += kStoreKey;
  return MD5::Hash(text);
}

void Prefs::SetString(std::string_view key, std::string_view json) {
  const std::string rawKey = Hash(key);
  // The stored form is the cipher text, a dot, then 32 hex digits over the raw key and that cipher
  // text.
  std::string raw = AES::Encrypt(json, kStoreKey);
  const std::string digest = Digest(rawKey, raw);
  raw += '.';
  raw += digest;
  PlayerSetString(rawKey, raw);
}

std::optional<std::string> Prefs::DecodeRaw(std::string_view rawKey, std::string_view rawValue) {
  // Exactly one "." separates the cipher text from its digest: Base64 and hex have none.
  const std::size_t dot = rawValue.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view cipher = rawValue.substr(0, dot);
  // Everything after the first dot is compared, so text with a second dot fails here. Decryption
  // runs only once the digest matches.
  if (rawValue.substr(dot + 1) != Digest(rawKey, cipher)) return std::nullopt;
  return AES::Decrypt(cipher, kStoreKey);
}

std::optional<std::string> Prefs::GetString(std::string_view key) {
  const std::string rawKey = Hash(key);
  const std::string* raw = Storage().Find(rawKey);
  if (!raw) return std::nullopt;
  return DecodeRaw(rawKey, *raw);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> text = GetString(key);
  return text ? std::move(*text) : std::string(defaultValue);
}

StringSet Prefs::Keys() { return Get<StringSet>(kIndexKey); }

namespace {

// The index object to change: the cached set itself when there is one, else a fresh copy that
// becomes cached once it is stored.
std::shared_ptr<Value> IndexObject() {
  auto& cache = state().cache;
  if (auto it = cache.find(kIndexKey); it != cache.end() && it->second->Is<StringSet>()) return it->second;
  return std::make_shared<Value>(Prefs::Keys());
}

}  // namespace

void Prefs::PlayerSetString(std::string_view rawKey, std::string_view value) {
  // Storing the index comes back through this function. Without the test it would list its own key
  // and call itself again.
  if (rawKey != IndexRawKey()) {
    std::shared_ptr<Value> index = IndexObject();
    // The insert succeeds only for a new raw key, so overwriting an existing entry does not encode
    // the index again.
    if (index->As<StringSet>()->emplace(rawKey).second) Store(kIndexKey, index);
  }
  Storage().Set(rawKey, value);
}

std::optional<std::string> Prefs::PlayerGetString(std::string_view rawKey) { return Storage().Get(rawKey); }

bool Prefs::PlayerHasKey(std::string_view rawKey) { return Storage().Has(rawKey); }

void Prefs::PlayerDeleteKey(std::string_view rawKey) {
  std::shared_ptr<Value> index = IndexObject();
  // The index is stored again only if the key was listed; the delete below runs either way.
  if (auto* set = index->As<StringSet>(); set->erase(std::string(rawKey)) > 0) Store(kIndexKey, index);
  Storage().Delete(rawKey);
}

std::string Prefs::Export() {
  JsonNode out = JsonNode::object();
  // The index does not list itself, so it is left out of the export. The values go out as stored,
  // still enciphered.
  for (const std::string& rawKey : Keys()) {
    const std::string* raw = Storage().Find(rawKey);
    out.push_back(JsonNode::object_t::value_type(rawKey, raw ? *raw : std::string()));
  }
  // With the replace handler, bytes that are not UTF-8 become a replacement character instead of
  // making dump throw.
  return out.dump(-1, ' ', false, JsonNode::error_handler_t::replace);
}

namespace {

bool DigestMatches(std::string_view rawKey, std::string_view rawValue) {
  const std::size_t dot = rawValue.find('.');
  return dot != std::string_view::npos && rawValue.substr(dot + 1) == Digest(rawKey, rawValue.substr(0, dot));
}

}  // namespace

bool Prefs::VerifyEntries(const std::map<std::string, std::string, std::less<>>& entries, std::string& why) {
  std::size_t failed = 0;
  // Compares digests without decrypting or parsing; why is written only when at least one entry
  // fails, as in "2 of 7 entries fail their digest".
  for (const auto& [rawKey, rawValue] : entries) failed += DigestMatches(rawKey, rawValue) ? 0 : 1;
  if (failed == 0) return true;
  why = std::to_string(failed) + " of " + std::to_string(entries.size()) + " entries fail their digest";
  return false;
}

// Works in two passes: the first checks the entries and changes nothing, so a refused import
// leaves the store as it was; the second writes them. Save is not called here.
ImportResult Prefs::Import(std::string_view json, const ImportOptions& options) {
  ImportResult result;
  std::optional<JsonNode> node = SimpleCast::Parse(json);
  if (!node || !node->is_object()) {
    result.error = "the text is not a JSON object of entries";
    eng::log::Warning("Save import: ", result.error);
    return result;
  }
  std::size_t notText = 0, damaged = 0, unknown = 0;
  for (const auto& [rawKey, rawValue] : node->items()) {
    if (rawKey == IndexRawKey()) continue;  // the index is rebuilt from the imported keys
    if (!rawValue.is_string()) {
      ++notText;
      continue;
    }
    const std::optional<std::string> text = DecodeRaw(rawKey, rawValue.get_ref<const std::string&>());
    // Text that decrypts but is not JSON counts as damaged too, since Decode could not read it
    // later.
    if (!text || !SimpleCast::Parse(*text)) {
      ++damaged;
    } else if (!options.keepUnknown && !options.knownRawKeys.empty() && !options.knownRawKeys.contains(rawKey)) {
      ++unknown;
    }
  }
  if (notText + damaged + unknown > 0) {
    std::string why;
    // Joins the counts that are not zero: 2 damaged and 1 unknown give "2 entries fail their
    // digest, 1 entry under keys the game does not know".
    auto add = [&why](std::size_t n, const char* what) {
      if (n == 0) return;
      if (!why.empty()) why += ", ";
      why += std::to_string(n) + (n == 1 ? " entry " : " entries ") + what;
    };
    add(damaged, "fail their digest");
    add(notText, "not text");
    add(unknown, "under keys the game does not know");
    result.error = why;
    eng::log::Warning("Save import refused: ", why);
    return result;
  }
  if (!options.merge) {
    Storage().DeleteAll();
    // Has to happen before IndexObject below, which would otherwise return the cached index with
    // the deleted keys still in it.
    ClearCache();
  }
  // The index is rebuilt from the imported keys and stored once, not once per entry.
  std::shared_ptr<Value> index = IndexObject();
  StringSet& keys = *index->As<StringSet>();
  // After DeleteAll the index entry is gone as well, so a replacing import stores it even when no
  // entries follow. A merge stores it only if a key is new.
  bool indexChanged = !options.merge;
  for (const auto& [rawKey, rawValue] : node->items()) {
    if (rawKey == IndexRawKey()) continue;
    // The |= form runs the insert for each entry; a short-circuiting || would stop adding keys
    // after the first change.
    indexChanged |= keys.insert(rawKey).second;
    Storage().Set(rawKey, rawValue.get_ref<const std::string&>());
    ++result.entries;
  }
  if (indexChanged) Store(kIndexKey, index);
  // In a merge, values cached earlier may now differ from the imported entries, so the next reads
  // must decode afresh.
  ClearCache();
  result.ok = true;
  return result;
}

}  // namespace game
