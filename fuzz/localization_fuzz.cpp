// Fuzzes reading a string table file: decoding, parsing, formatting every value it holds, and
// borrowing from it as English.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/localization/composite_format.h"
#include "game/localization/data_text.h"
#include "game/localization/english_fallback.h"
#include "game/localization/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto parsed = game::ParseStringTable(game::DecodeDataText(bytes));
  if (!parsed.table) return 0;
  static const std::vector<std::string> kParameters = {"first", "second"};
  for (const auto& [key, value] : *parsed.table) {
    game::FormatComposite(value, kParameters);
    game::ScanPlaceholders(value);
  }
  game::StringTable translation = {{"greeting", "Hallo"}};
  game::JoinKeys(game::FillFromEnglish(translation, *parsed.table));
  return 0;
}
