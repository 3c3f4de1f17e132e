#include "app/alsa_quiet.h"

#include <dlfcn.h>

namespace app {
namespace {

// ALSA's snd_lib_error_handler_t; declared here so the game needs no ALSA headers to build.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void Ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaErrors() {
  // SDL opens the same library later; the handler is process-wide, so the library stays loaded.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&Ignore);
}

}  // namespace app
