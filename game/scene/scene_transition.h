#pragma once
// Tools::LoadScene: the one way from room to room. The HUD's curtain closes, the next scene loads
// in the background and the curtain opens on it (the HUD's LoadScene does the work). A second
// call while the curtain closes is ignored: the first target wins.
#include <string_view>

#include "game/audio/sound_ids.h"

namespace game::Tools {

inline constexpr float kSceneFade = 0.4f;  // seconds each way

// Closes any modal state, puts the cursor and the item in hand down, then changes the room
// behind a curtain of fadeOutTime seconds each way; `sound` plays unless its clip is playing.
void LoadScene(std::string_view scene, float fadeOutTime, SoundFx sound);
void LoadScene(std::string_view scene);                  // 0.4 s, no sound
void LoadScene(std::string_view scene, SoundFx sound);   // 0.4 s with the sound

}  // namespace game::Tools
