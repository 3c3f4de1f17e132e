// The enciphered store: the exact stored format, typed round trips through the cache and after
// a restart, tamper evidence, the key index, the cache's identity and export/import.
#include <gtest/gtest.h>

#include <fstream>

#include <openssl/evp.h>

#include "engine/core/log.h"
#include "game/build_settings.h"
#include "game/storage/prefs.h"
#include "tests/game/storage/store_fixture.h"

namespace {

using game::Dictionary;
using game::IntList;
using game::Prefs;
using game::StringList;
using game::StringSet;
using game::Value;

// Checks Prefs from the stored bytes up to its typed reads. Set puts a value in the cache and an
// enciphered entry in the store under a hashed raw key, Save writes the file, and after Restart()
// reads have to decode and verify the entries again. ExpectedEntry() builds the same entries with
// this key through OpenSSL, and some tests write raw text straight into store() to see how Prefs
// reads entries it did not make.
const std::string kKey(game::build::kStoreKey);

// The format computed here with OpenSSL directly, independent of the store's own code.
std::string Md5Hex(const std::string& text) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  // Sets n to the digest length, 16 bytes for MD5, which the loop below turns into 32 hex digits.
  EVP_Digest(text.data(), text.size(), md, &n, EVP_md5(), nullptr);
  char hex[3];
  std::string out;
  for (unsigned int i = 0; i < n; ++i) {
    std::snprintf(hex, sizeof hex, "%02x", md[i]);
    out += hex;
  }
  return out;
}

std::string AesEcbBase64(const std::string& plain, const std::string& key) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
  // OpenSSL pads by default and adds 1 to 16 bytes, so 16 bytes of room beyond the text is enough
  // for any length.
  std::vector<unsigned char> out(plain.size() + 16);
  int a = 0, b = 0;
  EVP_EncryptUpdate(ctx, out.data(), &a, reinterpret_cast<const unsigned char*>(plain.data()),
                    static_cast<int>(plain.size()));
  // Writes the last, padded block right behind the a bytes already produced; the cipher text is a
  // + b bytes long.
  EVP_EncryptFinal_ex(ctx, out.data() + a, &b);
  EVP_CIPHER_CTX_free(ctx);
  // Four characters for every three bytes, rounded up, plus one for the terminating NUL that
  // EVP_EncodeBlock writes: 16 bytes need 4 * 6 + 1 = 25. The resize below drops the NUL again.
  std::string b64(4 * ((a + b + 2) / 3) + 1, '\0');
  const int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), out.data(), a + b);
  b64.resize(static_cast<std::size_t>(len));
  return b64;
}

// rawKey -> C + "." + MD5(rawKey + C + key), for JSON text `json` under logical key `key`.
std::pair<std::string, std::string> ExpectedEntry(const std::string& logical, const std::string& json,
                                                  const std::string& storeKey = kKey) {
  // The raw key also goes into the digest, so an entry copied under a different raw key no longer
  // verifies.
  const std::string rawKey = Md5Hex(logical + storeKey);
  const std::string c = AesEcbBase64(json, storeKey);
  return {rawKey, c + "." + Md5Hex(rawKey + c + storeKey)};
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PrefsTest : public storetest::StoreFixture {};

TEST_F(PrefsTest, StoredEntriesMatchTheFormatByteForByte) {
  struct Case {
    std::string key;
    Value value;
    std::string json;
  };
  // The members are set in the order the expected JSON lists them, since a dictionary is written
  // in insertion order.
  Dictionary mission;
  mission["BucketUsed"] = Value(true);
  mission["weight"] = Value(0.5f);
  mission["items"] = Value(StringList{"Plunger", "RollingPin"});
  const Case cases[] = {
      {"CurrentMission", Value("War"), "\"War\""},
      {"VolumeMusic", Value(0.75f), "0.75"},
      {"War", Value(mission), R"({"BucketUsed":true,"weight":0.5,"items":["Plunger","RollingPin"]})"},
  };
  for (const Case& c : cases) {
    Prefs::Set(c.key, c.value);
    const auto [rawKey, rawValue] = ExpectedEntry(c.key, c.json);
    EXPECT_EQ(Prefs::Hash(c.key), rawKey);
    EXPECT_EQ(store().Get(rawKey), rawValue) << c.key;
  }
  // The index holds the three raw keys, as a JSON array, under its own entry.
  StringSet raws;
  // Uses the set type that Prefs::Keys() returns, so the expected array lists the raw keys in that
  // type's order.
  for (const Case& c : cases) raws.insert(Md5Hex(c.key + kKey));
  std::string indexJson = "[";
  // The text starts as a single bracket, so a length above 1 means an element is already there and
  // a comma is due.
  for (const std::string& r : raws) indexJson += (indexJson.size() > 1 ? ",\"" : "\"") + r + "\"";
  indexJson += "]";
  const auto [indexRaw, indexValue] = ExpectedEntry("_keys", indexJson);
  EXPECT_EQ(store().Get(indexRaw), indexValue);
  // Three values and the index; the index does not count itself.
  EXPECT_EQ(store().size(), 4u);

  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(store().Get(Md5Hex("CurrentMission" + kKey)), ExpectedEntry("CurrentMission", "\"War\"").second);
}

TEST_F(PrefsTest, ValuesRoundTripThroughTheCacheAndAfterARestart) {
  // Both passes write the same values; the first reads them from the cache, the second decodes
  // them from the file.
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "after a restart" : "from the cache");
    Prefs::Set("bool", Value(true));
    Prefs::Set("int", Value(int32_t{-42}));
    Prefs::Set("float", Value(0.3f));
    Prefs::Set("text", Value("caf\xC3\xA9 \"quoted\""));
    Prefs::Set("strings", Value(StringList{"b", "a", "b"}));
    Prefs::Set("ints", Value(IntList{3, -1}));
    Prefs::Set("War", "flag", Value(true));
    Prefs::Set("War", "count", Value(int32_t{7}));
    Prefs::Set("War", "items", Value(StringList{"Bucket"}));
    if (restart) {
      ASSERT_TRUE(Prefs::Save());
      Restart();
    }
    EXPECT_EQ(Prefs::Get<bool>("bool"), true);
    EXPECT_EQ(Prefs::Get<int32_t>("int"), -42);
    // Exact equality is intended: 0.3 has no exact binary form, so the stored text must carry
    // enough digits to give back the same float.
    EXPECT_EQ(Prefs::Get<float>("float"), 0.3f);
    EXPECT_EQ(Prefs::Get<std::string>("text"), "caf\xC3\xA9 \"quoted\"");
    EXPECT_EQ(Prefs::Get<StringList>("strings"), (StringList{"b", "a", "b"}));
    EXPECT_EQ(Prefs::Get<IntList>("ints"), (IntList{3, -1}));
    EXPECT_EQ(Prefs::Get<bool>("War", "flag"), true);
    EXPECT_EQ(Prefs::Get<int32_t>("War", "count"), 7);
    EXPECT_EQ(Prefs::Get<StringList>("War", "items"), StringList{"Bucket"});
    EXPECT_EQ(Prefs::Get<int32_t>("War", "missing", 5), 5);
    EXPECT_EQ(Prefs::Get<StringList>("War", "missing"), StringList{});
    // Asking for an optional tells an absent key from a stored false or 0; the plain type on the
    // next line gives 0 for an absent key.
    EXPECT_EQ(Prefs::Get<std::optional<bool>>("absent"), std::nullopt);
    EXPECT_EQ(Prefs::Get<int32_t>("absent"), 0);
  }
}

// JSON text does not keep the difference between 1.0 and 1, so the type of an untyped read can
// change after a restart. Code that needs a float has to ask for one.
TEST_F(PrefsTest, IntegralFloatMemberReadsBackAsIntegerUntypedAndAsFloatTyped) {
  Prefs::Set("WarProgress", "BucketUsed", Value(1.0f));
  EXPECT_EQ(*Prefs::Get("WarProgress", "BucketUsed"), Value(1.0f)) << "the cache holds the float";
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(*Prefs::Get("WarProgress", "BucketUsed"), Value(int32_t{1}));
  EXPECT_EQ(Prefs::Get<float>("WarProgress", "BucketUsed", 0.f), 1.0f);
}

TEST_F(PrefsTest, DamagedEntriesReadAsAbsentButStayInTheStorage) {
  Prefs::Set("Target", Value("value"));
  Prefs::Set("Other", Value("other"));
  const std::string raw = Prefs::Hash("Target");
  const std::string good = *store().Get(raw);
  // The dot separates the cipher text from its digest, so offsets below it damage the first and
  // offsets above it the second.
  const std::size_t dot = good.find('.');
  // Turns A into B and anything else into A, so the character is certain to change.
  auto flip = [](std::string s, std::size_t at) {
    s[at] = s[at] == 'A' ? 'B' : 'A';
    return s;
  };
  struct Case {
    const char* what;
    std::string rawValue;
  };
  // The last row is intact in itself but sits under the wrong raw key, which only the digest can
  // reveal.
  const Case cases[] = {
      {"one character of C changed", flip(good, 3)},
      {"one character of M changed", flip(good, dot + 5)},
      {"no dot", good.substr(0, dot) + good.substr(dot + 1)},
      {"a second dot", good + ".x"},
      {"digest only", good.substr(dot)},
      {"empty", ""},
      {"the entry of another key", *store().Get(Prefs::Hash("Other"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Goes around Prefs, whose cache still has the good value; saving and restarting makes the
    // next read use the damaged text.
    store().Set(raw, c.rawValue);
    ASSERT_TRUE(store().Save());
    Restart();
    // Exists needs an entry that verifies, while HasKey only needs one to be present, so the two
    // differ for damaged entries.
    EXPECT_FALSE(Prefs::Exists("Target"));
    EXPECT_TRUE(Prefs::HasKey("Target"));
    EXPECT_EQ(Prefs::Get("Target"), nullptr);
    EXPECT_EQ(Prefs::Get<std::string>("Target"), "");
    EXPECT_EQ(Prefs::GetString("Target", "default"), "default");
    EXPECT_EQ(store().Get(raw), c.rawValue) << "left in place until overwritten";
  }
}

TEST_F(PrefsTest, EntriesWrittenUnderAnotherStoreKeyReadAsAbsent) {
  const std::string otherKey = "0123456789abcdef";
  // If the build used this very key, the entries below would verify and the test would mean
  // nothing.
  ASSERT_NE(otherKey, kKey);
  // Same raw key, cipher text and digest made with the other key.
  const std::string rawKey = Prefs::Hash("CurrentMission");
  const std::string c = AesEcbBase64("\"War\"", otherKey);
  store().Set(rawKey, c + "." + Md5Hex(rawKey + c + otherKey));
  // The raw key matches, so the entry is found, and it is its digest that makes it count as
  // absent.
  EXPECT_FALSE(Prefs::Exists("CurrentMission"));
  // Entries under the other key's raw key are simply not found.
  const auto [otherRaw, otherValue] = ExpectedEntry("Resolution", "\"1920x1080\"", otherKey);
  store().Set(otherRaw, otherValue);
  EXPECT_FALSE(Prefs::Exists("Resolution"));
}

// The store file as a whole: one that does not verify under this build's key is not trusted,
// and never becomes the backup.
TEST_F(PrefsTest, AStoreThatDoesNotVerifyGivesWayToItsBackup) {
  // Two saves are needed: the second makes Fire the current file and leaves the Dog state as the
  // backup.
  Prefs::Set("CurrentMission", Value("Dog"));
  ASSERT_TRUE(Prefs::Save());
  Prefs::Set("CurrentMission", Value("Fire"));
  ASSERT_TRUE(Prefs::Save());
  const std::filesystem::path backup = dir_ / "casework.prefs.bak";
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string goodBackup = read(backup);

  // Another build's store: every entry well formed, every digest made with another key.
  const auto [raw, value] = ExpectedEntry("CurrentMission", "\"War\"", "0123456789abcdef");
  // The temporary stream closes at the end of the statement, so the whole file is on disk before
  // Restart() reads it.
  std::ofstream(file(), std::ios::trunc) << "{\"" << raw << "\": \"" << value << "\"}";
  Restart();
  // Dog and not Fire, since the file holding Fire was overwritten and only the older backup is
  // left.
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "Dog") << "the backup is used";
  Prefs::Set("CurrentLanguage", Value("de"));
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(read(backup), goodBackup) << "the backup is not replaced by a store that failed";
  Restart();
  // The save wrote a good main file again, holding what came from the backup together with the
  // language added since.
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "Dog");
  EXPECT_EQ(Prefs::Get<std::string>("CurrentLanguage"), "de");
}

TEST_F(PrefsTest, KeyIndexFollowsWritesAndDeletesButNeverHoldsItself) {
  Prefs::Set("A", Value(1));
  Prefs::Set("B", "m", Value(true));
  Prefs::Set("A", Value(2));
  // The second write to A adds no second entry, and the member write to B is indexed under B, not
  // under its member.
  EXPECT_EQ(Prefs::Keys(), (StringSet{Prefs::Hash("A"), Prefs::Hash("B")}));
  Prefs::UnSet("A");
  EXPECT_EQ(Prefs::Keys(), StringSet{Prefs::Hash("B")});
  EXPECT_FALSE(Prefs::HasKey("A"));
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::Keys(), StringSet{Prefs::Hash("B")});
  EXPECT_EQ(Prefs::Keys().count(Prefs::Hash("_keys")), 0u);
  // Deleting what is not there changes nothing.
  Prefs::UnSet("never");
  // B is a dictionary without that member, so neither B nor its place in the index may go.
  Prefs::UnSet("B", "not a member");
  Prefs::UnSet("never", "member");
  EXPECT_EQ(Prefs::Keys(), StringSet{Prefs::Hash("B")});
  EXPECT_FALSE(Prefs::HasKey("never"));
}

// Callers share the cached object, so a change to it is visible at once but is stored only by a
// later Set.
TEST_F(PrefsTest, GetAsDictionaryHandsOutTheCachedObject) {
  std::shared_ptr<Dictionary> missing = Prefs::GetAsDictionary("Dog");
  EXPECT_TRUE(missing->empty());
  missing->Set("ignored", Value(true));
  EXPECT_FALSE(Prefs::HasKey("Dog")) << "a missing dictionary is neither cached nor stored";
  EXPECT_FALSE(Prefs::Exists("Dog"));

  Prefs::Set("Dog", "FridgeUnlock", Value(true));
  std::shared_ptr<Dictionary> d = Prefs::GetAsDictionary("Dog");
  d->Set("PlumberUsed", Value(true));
  EXPECT_EQ(Prefs::Get<bool>("Dog", "PlumberUsed"), true) << "the change is in the cache";
  // The same address shows that no copy was handed out.
  EXPECT_EQ(Prefs::Get("Dog")->As<game::Dictionary>(), d.get());
  ASSERT_TRUE(Prefs::Save());
  Restart();
  // Save writes the entries already in the store and does not look at dictionaries changed through
  // the pointer.
  EXPECT_EQ(Prefs::Get<bool>("Dog", "PlumberUsed"), false) << "but was never stored";

  d = Prefs::GetAsDictionary("Dog");
  d->Set("PlumberUsed", Value(true));
  // Setting the whole dictionary enciphers its present content, which is what makes the direct
  // change last.
  Prefs::Set("Dog", Value(*d));
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::Get<bool>("Dog", "PlumberUsed"), true);
  EXPECT_EQ(Prefs::GetAsDictionary("Dog")->Keys(), (StringList{"FridgeUnlock", "PlumberUsed"}));
}

TEST_F(PrefsTest, MemberWriteReplacesAnEntryThatIsNotADictionary) {
  Prefs::Set("Fire", Value("a text"));
  // Fire holds a text, so the member write starts a new dictionary and the text is lost. The
  // member delete below is gentler and leaves a value of another type as it is.
  Prefs::Set("Fire", "Door", Value(true));
  EXPECT_EQ(Prefs::GetAsDictionary("Fire")->Keys(), StringList{"Door"});
  Prefs::Set("Plain", Value(int32_t{3}));
  Prefs::UnSet("Plain", "member");  // not a dictionary: nothing happens
  EXPECT_EQ(Prefs::Get<int32_t>("Plain"), 3);
}

TEST_F(PrefsTest, ExportThenImportReproducesEveryEntryByteForByte) {
  Prefs::Set("CurrentMission", Value("Dog"));
  Prefs::Set("Dog", "FridgeUnlock", Value(true));
  Prefs::Set("DogProgress", "FridgeUnlock", Value(1.0f));
  Prefs::Set("VolumeSfx", Value(0.25f));
  // Taken by value, so emptying the store below does not empty the reference copy.
  const eng::PrefStore::Entries before = store().entries();
  const std::string exported = Prefs::Export();
  EXPECT_EQ(exported.find(Prefs::Hash("_keys")), std::string::npos) << "the index is not exported";

  store().DeleteAll();
  // The cache has to go as well, or the reads at the end could be answered without the import.
  Prefs::ClearCache();
  ASSERT_TRUE(Prefs::Import(exported));
  // The index is part of this comparison, so the import must have rebuilt it to exactly the same
  // text.
  EXPECT_EQ(store().entries(), before);
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "Dog");
  EXPECT_EQ(Prefs::Get<bool>("Dog", "FridgeUnlock"), true);
  EXPECT_EQ(Prefs::Get<float>("VolumeSfx"), 0.25f);
}

TEST_F(PrefsTest, ImportEmptiesTheCacheAndRefusesWhatIsNotAnObject) {
  Prefs::Set("CurrentMission", Value("Dog"));
  const std::string exported = Prefs::Export();
  Prefs::Set("CurrentMission", Value("War"));
  eng::log::Capture log;
  for (const char* bad : {"", "[]", "\"text\"", "{\"unterminated\":", "null"}) {
    EXPECT_FALSE(Prefs::Import(bad)) << bad;
  }
  // A refused import leaves the present data readable; only an accepted one replaces it.
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "War");
  // An imported entry standing in for the index is skipped: the index is rebuilt instead.
  std::string withIndex = exported.substr(0, exported.size() - 1) + ",\"" + Prefs::Hash("_keys") + "\":\"junk\"}";
  ASSERT_TRUE(Prefs::Import(withIndex));
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "Dog") << "the cached War is gone";
  // Listing exactly the one imported key shows that the junk text neither became the index nor was
  // counted as an entry.
  EXPECT_EQ(Prefs::Keys(), StringSet{Prefs::Hash("CurrentMission")});
}

}  // namespace
