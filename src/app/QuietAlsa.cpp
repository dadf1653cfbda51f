#include "app/QuietAlsa.h"

#include <dlfcn.h>

namespace velmora::app {
namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char *file, int line, const char *function, int err, const char *fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

extern "C" void IgnoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

} // namespace

void SilenceAlsaErrors() {
  // Kept loaded for the life of the process, so the handler stays in place.
  static void *const alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr)
    return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
    set(&IgnoreAlsaError);
}

} // namespace velmora::app
