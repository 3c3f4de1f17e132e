#include "game/localization/voice_copy.h"

#include "game/localization/dialogue_lookup.h"

namespace game {
namespace {

// Line records are shared once handed out; during loading nothing else holds them yet, so each
// line that gets voices is replaced by a copy rather than changed in place.
template <class Entry, class Find>
void CopyInto(std::vector<Entry>& entries, const Script& english, const char* kind, Find find,
              std::vector<std::string>& unmatched) {
  for (Entry& entry : entries) {
    if (!entry.key) continue;
    const Entry* source = find(english, *entry.key);
    if (!source) {
      unmatched.push_back(std::string(kind) + " \"" + *entry.key + "\" is not in the English script");
      continue;
    }
    for (size_t i = 0; i < entry.lines.size(); ++i) {
      if (i >= source->lines.size()) {
        unmatched.push_back(std::string(kind) + " \"" + *entry.key + "\" has more lines than in English (" +
                            std::to_string(entry.lines.size()) + " > " + std::to_string(source->lines.size()) + ")");
        break;
      }
      auto line = std::make_shared<Line>(*entry.lines[i]);
      line->voices = source->lines[i]->voices;
      entry.lines[i] = std::move(line);
    }
  }
}

}  // namespace

std::vector<std::string> CopyVoices(Script& script, const Script& english) {
  std::vector<std::string> unmatched;
  CopyInto(script.shouts, english, "shout", [](const Script& s, std::string_view k) { return GetShout(s, k); },
           unmatched);
  CopyInto(script.dialogs, english, "dialog", [](const Script& s, std::string_view k) { return GetDialog(s, k); },
           unmatched);
  return unmatched;
}

}  // namespace game
