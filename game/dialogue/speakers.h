#pragma once
// Who speaks a line: each speaker's one colour, the same in every scene (data/speakers.json),
// and the localized name the dialogue box shows above the line.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game::Speakers {

// The colour of `actor`'s lines; nullopt for a speaker the table does not list (or no table).
std::optional<eng::Color> ColorOf(std::string_view actor);
// The speaker's name in the current language: "speaker_" + actor, else the actor's own key (a
// speaker who is also a thing in the room); "" when neither is written.
std::string NameOf(std::string_view actor);
// Forgets the table read (tests that change the data).
void Reset();

}  // namespace game::Speakers
