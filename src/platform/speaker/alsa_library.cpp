// Loading libasound by its shared-object name and looking up its calls.
#include "platform/speaker/alsa_library.h"

#include <dlfcn.h>

namespace {
// Fills one table of function pointers from libasound, all or nothing. Find stores a single
// symbol, Load chains the lookups, and LoadAlsa runs Load once and gives later callers the same
// answer, null included.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const AlsaLibrary* Load() {
    static AlsaLibrary alsa;
    // RTLD_NOW binds the library's functions here, so an unresolved one fails the load and not a
    // later call.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    bool all = Find(library, "snd_pcm_open", alsa.pcmOpen) && Find(library, "snd_pcm_set_params", alsa.pcmSetParams) &&
               Find(library, "snd_pcm_sw_params_sizeof", alsa.swParamsSizeof) &&
               Find(library, "snd_pcm_sw_params_current", alsa.swParamsCurrent) &&
               Find(library, "snd_pcm_sw_params_set_start_threshold", alsa.swParamsSetStartThreshold) &&
               Find(library, "snd_pcm_sw_params", alsa.swParams) && Find(library, "snd_pcm_writei", alsa.pcmWritei) &&
               Find(library, "snd_pcm_recover", alsa.pcmRecover) && Find(library, "snd_pcm_drain", alsa.pcmDrain) &&
               Find(library, "snd_pcm_close", alsa.pcmClose) &&
               Find(library, "snd_lib_error_set_handler", alsa.setErrorHandler);
    // The chain stops at the first missing symbol, leaving the table partly filled; null keeps
    // callers away from it.
    if (!all) {
        dlclose(library);
        return nullptr;
    }
    return &alsa;  // kept loaded until the program ends
}
}  // namespace

const AlsaLibrary* LoadAlsa() {
    static const AlsaLibrary* alsa = Load();
    return alsa;
}
