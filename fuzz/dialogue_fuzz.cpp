// Fuzzes reading a dialogue script: decoding, parsing, the voice copy, the English fallback and
// the lookups.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/localization/dialogue_lookup.h"
#include "game/localization/english_fallback.h"
#include "game/localization/dialogue_parser.h"
#include "game/localization/voice_copy.h"
#include "game/localization/data_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto parsed = game::ParseAllDialogs(game::DecodeDataText(bytes));
  if (!parsed.script) return 0;
  const game::Script& script = *parsed.script;
  // The script against itself as English: every key matches, so every line is copied.
  game::Script copy = script;
  game::CopyVoices(copy, script);
  // As English for an empty translation: every entry is borrowed, duplicate keys once.
  game::Script empty;
  game::FillFromEnglish(empty, script);
  for (const auto& s : script.shouts) {
    if (s.key) game::GetShout(script, *s.key);
  }
  for (const auto& d : script.dialogs) {
    if (d.key) game::GetDialog(script, *d.key);
  }
  for (const auto& o : script.optionDialogs) {
    if (o.key) game::GetOptionDialog(script, *o.key);
  }
  return 0;
}
