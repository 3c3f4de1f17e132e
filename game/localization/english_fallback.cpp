/*
 * Completes a translation with entries from English, for string tables and for dialogue scripts.
 * Both overloads add only what is absent and return what they added, which callers can turn into
 * one log line with JoinKeys. Entries without a key are never borrowed.
 */
#include "game/localization/english_fallback.h"

#include <set>

#include "game/localization/dialogue_lookup.h"

namespace game {
namespace {

template <class Entry, class Find>
void Fill(std::vector<Entry>& mine, const std::vector<Entry>& theirs, const Script& english, const char* kind,
          Find find, std::vector<std::string>& added) {
  // `have` grows as entries are added. If English holds key A twice, the first A triggers the copy
  // and the second fails the insert, so A is appended and reported once.
  std::set<std::string> have;
  for (const Entry& e : mine) {
    if (e.key) have.insert(*e.key);
  }
  for (const Entry& e : theirs) {
    if (!e.key || !have.insert(*e.key).second) continue;
    // Copies the record the lookup picks rather than `e`, because with duplicate keys those can
    // differ.
    mine.push_back(*find(english, *e.key));
    added.push_back(std::string(kind) + " " + *e.key);
  }
}

}  // namespace

std::vector<std::string> FillFromEnglish(StringTable& table, const StringTable& english) {
  std::vector<std::string> added;
  for (const auto& [key, value] : english) {
    // emplace leaves an existing key alone, so even an empty translation wins over English.
    if (table.emplace(key, value).second) added.push_back(key);
  }
  return added;
}

std::vector<std::string> FillFromEnglish(Script& script, const Script& english) {
  std::vector<std::string> added;
  Fill(script.shouts, english.shouts, english, "shout",
       [](const Script& s, std::string_view k) { return GetShout(s, k); }, added);
  Fill(script.dialogs, english.dialogs, english, "dialog",
       [](const Script& s, std::string_view k) { return GetDialog(s, k); }, added);
  Fill(script.optionDialogs, english.optionDialogs, english, "menu",
       [](const Script& s, std::string_view k) { return GetOptionDialog(s, k); }, added);
  return added;
}

std::string JoinKeys(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) {
    if (!out.empty()) out += ", ";
    out += key;
  }
  return out;
}

}  // namespace game
