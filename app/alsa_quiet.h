#pragma once
// Without a sound card, the ALSA library prints its own errors to stderr while SDL looks for a
// device ("ALSA lib confmisc.c: cannot find card"). The game says once that sound is off.

namespace app {

// Sends ALSA's error messages nowhere. Call before audio starts; harmless without ALSA.
void SilenceAlsaErrors();

}  // namespace app
