// LocalizationManager's script half: loading a mission's script and the lookups in it.
#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "game/localization/dialogue_lookup.h"
#include "game/localization/english_fallback.h"
#include "game/localization/dialogue_parser.h"
#include "game/localization/voice_copy.h"
#include "game/localization/data_text.h"
#include "game/localization/languages.h"
#include "game/localization/localization_manager.h"

namespace game {
namespace {

// A mission name becomes part of a file name, and may come from the save: letters only.
bool IsPlainMissionName(std::string_view mission) {
  return !mission.empty() && std::all_of(mission.begin(), mission.end(), [](unsigned char c) {
    return std::isalpha(c) != 0;
  });
}

std::filesystem::path ScriptPath(std::string_view lang, std::string_view mission) {
  std::string file(mission);
  std::transform(file.begin(), file.end(), file.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return LocalizationManager::settings().dataRoot / std::string(lang) / (file + "_dialogs.json");
}

// The parsed script of one file, or nullopt with `failure` saying why. Problems inside an
// otherwise sound file are logged here, naming the file.
std::optional<Script> LoadScript(const std::filesystem::path& path, std::string& failure) {
  auto text = ReadDataText(path);
  if (!text || text->empty()) {
    failure = path.string() + (text ? " is empty" : " cannot be read");
    return std::nullopt;
  }
  auto parsed = ParseAllDialogs(*text);
  if (!parsed.script) {
    failure = path.string() + " is malformed (" + parsed.error + ")";
    return std::nullopt;
  }
  if (!parsed.problems.empty()) {
    eng::log::Error("Dialogue script ", path.string(), ": ", SummarizeProblems(parsed.problems));
  }
  return std::move(parsed.script);
}

// The first sound script of `mission` in another language than `lang` and English, in the
// order of the language list; `code` names it. Problems inside it are logged as usual.
std::optional<Script> LoadStandIn(std::string_view mission, std::string_view lang, std::string_view& code) {
  for (std::string_view other : kLanguageCodes) {
    if (other == lang || other == kEnglish) continue;
    std::string ignored;
    if (auto script = LoadScript(ScriptPath(other, mission), ignored)) {
      code = other;
      return script;
    }
  }
  return std::nullopt;
}

}  // namespace

LocalizationManager& LocalizationManager::Reload(std::string_view mission) {
  auto manager = CreateWithText();
  manager->mission_ = std::string(mission);
  manager->LoadLocalizedJsonDialogs(manager->language_, mission);
  return Install(std::move(manager));
}

LocalizationManager& LocalizationManager::ReloadLanguage() {
  const std::string mission = Slot() ? Slot()->mission_ : std::string();
  return mission.empty() ? ReloadLocalizedText() : Reload(mission);
}

void LocalizationManager::LoadLocalizedJsonDialogs(std::string_view lang, std::string_view mission) {
  if (!IsPlainMissionName(mission) || !IsKnownLanguageCode(lang)) {
    eng::log::Error("No dialogue script for mission \"", mission, "\" in language \"", lang, "\"");
    return;
  }
  const auto path = ScriptPath(lang, mission);
  std::string failure;
  std::optional<Script> script = LoadScript(path, failure);
  if (lang == kEnglish) {
    if (!script) {
      // Without its lines a conversation never reaches the triggers that move the case on, so
      // a translation stands in: its lines carry the same triggers.
      std::string_view standIn;
      script = LoadStandIn(mission, lang, standIn);
      if (!script) {
        eng::log::Error("Dialogue script ", failure, ": shouts show their keys, dialogs do not play");
        return;
      }
      eng::log::Error("Dialogue script ", failure, "; the ", standIn, " script of ", mission, " is used instead");
    }
  } else {
    std::string englishFailure;
    std::optional<Script> english = LoadScript(ScriptPath(kEnglish, mission), englishFailure);
    if (!script && !english) {
      std::string_view standIn;
      script = LoadStandIn(mission, lang, standIn);
      if (!script) {
        eng::log::Error("Dialogue script ", failure, ", and the English one ", englishFailure,
                        ": shouts show their keys, dialogs do not play");
        return;
      }
      eng::log::Error("Dialogue script ", failure, ", and the English one ", englishFailure, "; the ", standIn,
                      " script of ", mission, " is used instead");
    } else if (!script) {
      // A broken translation would leave conversations with nothing to say and triggers that
      // never fire, so the mission could not be finished; English keeps it playable.
      eng::log::Error("Dialogue script ", failure, "; the English script of ", mission, " is used instead");
      script = std::move(english);
    } else if (!english) {
      eng::log::Error("English dialogue script ", englishFailure, ": the ", lang, " lines of ", mission,
                      " play without voices");
    } else {
      if (auto unmatched = CopyVoices(*script, *english); !unmatched.empty()) {
        eng::log::Error("Dialogue script ", path.string(), " does not match English (voices left out): ",
                        SummarizeProblems(unmatched));
      }
      // After the voice copy, so the borrowed English entries keep their own voices.
      if (auto borrowed = FillFromEnglish(*script, *english); !borrowed.empty()) {
        eng::log::Warning("Dialogue script ", path.string(), " lacks ", borrowed.size(),
                          " entries of English, shown in English: ", JoinKeys(borrowed));
      }
    }
  }
  script_ = std::make_shared<const Script>(std::move(*script));
  isReady_ = true;
}

std::optional<Dialog> LocalizationManager::GetDialog(std::string_view key) const {
  if (!script_) return std::nullopt;
  const Dialog* d = game::GetDialog(*script_, key);
  return d ? std::optional<Dialog>(d->Clone()) : std::nullopt;
}

std::shared_ptr<const Shout> LocalizationManager::GetShout(std::string_view key) const {
  if (!script_) return nullptr;
  const Shout* s = game::GetShout(*script_, key);
  return s ? std::shared_ptr<const Shout>(script_, s) : nullptr;
}

std::optional<OptionDialog> LocalizationManager::GetOptionDialog(std::string_view key) const {
  if (!script_) return std::nullopt;
  const OptionDialog* o = game::GetOptionDialog(*script_, key);
  return o ? std::optional<OptionDialog>(o->Clone()) : std::nullopt;
}

}  // namespace game
