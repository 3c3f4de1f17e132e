/*
 * Finds the colour and the shown name of a speaker. Colours are read from JSON on first use and
 * kept in one static table until Reset, while names are looked up through StringTools on every
 * call.
 */
#include "game/dialogue/speakers.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/dialogue/dialog_colors.h"
#include "game/localization/string_tools.h"

namespace game::Speakers {
namespace {

struct Table {
  bool read = false;
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, eng::Color, std::less<>> colors;
};

Table& TheTable() {
  static Table t;
  return t;
}

const Table& Loaded() {
  Table& t = TheTable();
  // Before the game engine exists the table is returned empty but not marked as read, so a later
  // call tries again.
  if (t.read || !HasGameEngine()) return t;
  // Set before loading, so a missing or malformed file is not loaded and warned about again for
  // each line.
  t.read = true;
  const nlohmann::json* j = GameEngine().resources().LoadJson("speakers");
  if (!j || !j->is_object()) return t;
  const auto colors = j->find("colors");
  if (colors == j->end() || !colors->is_object()) {
    eng::log::Warning("speakers.json has no \"colors\" object: speakers keep their dialogs' colours");
    return t;
  }
  for (const auto& [actor, value] : colors->items()) {
    std::optional<eng::Color> c = value.is_string() ? ParseDialogColor(value.get<std::string>()) : std::nullopt;
    if (!c) {
      eng::log::Warning("speakers.json: the colour of \"", actor, "\" is not six hexadecimal digits");
      // A bad entry is left out and the others still count.
      continue;
    }
    t.colors[actor] = *c;
  }
  return t;
}

}  // namespace

std::optional<eng::Color> ColorOf(std::string_view actor) {
  const Table& t = Loaded();
  const auto it = t.colors.find(actor);
  if (it == t.colors.end()) return std::nullopt;
  return it->second;
}

std::string NameOf(std::string_view actor) {
  if (actor.empty()) return "";
  // A speaker who is also a thing in the room (the boy, the couch) goes by that name.
  for (const std::string& key : {"speaker_" + std::string(actor), std::string(actor)}) {
    // The prefixed key is tried first, so "speaker_boy" wins over "boy".
    if (StringTools::ContainsString(key)) return StringTools::GetString(key);
  }
  return "";
}

void Reset() { TheTable() = Table{}; }

}  // namespace game::Speakers
