#pragma once
// The sounds the office and party rooms and the Drug panels share: the party's music loops
// outlive a room (the SoundsManager keeps them), so a room only starts one that is not already
// there, and moving between rooms changes only its volume.
#include "game/audio/sound_ids.h"

namespace game::DrugRoomTools {

inline constexpr float kMusicFade = 0.5f;  // seconds of a music volume change between rooms

// A source of the loop exists (playing or paused).
bool Playing(MusicFx music);
bool Playing(SoundFx sound);
// Already there: its volume goes to `volume` over 0.5 s; else it starts, looping, at `volume`.
void KeepMusic(MusicFx music, float volume);
// Started, looping, at `volume` unless a source of it is already there.
void StartMusicIfSilent(MusicFx music, float volume);
// Only a loop that is there: to `volume` over 0.5 s.
void LowerMusic(MusicFx music, float volume);
void StopMusic(MusicFx music);
void StopSound(SoundFx sound);
void Sound(SoundFx sound);
// Every voice-over clip stops (a panel's refusal speaks over the last one).
void StopVoiceOvers();

}  // namespace game::DrugRoomTools
