// The few ALSA calls the speaker makes, looked up in libasound when the
// first tone sounds: a game that stays silent never maps the library, and
// the program starts without it.
#pragma once

#include <alsa/asoundlib.h>

#include <cstddef>

struct AlsaLibrary {
    int (*pcmOpen)(snd_pcm_t**, const char*, snd_pcm_stream_t, int);
    int (*pcmSetParams)(snd_pcm_t*, snd_pcm_format_t, snd_pcm_access_t, unsigned, unsigned, int, unsigned);
    std::size_t (*swParamsSizeof)();
    int (*swParamsCurrent)(snd_pcm_t*, snd_pcm_sw_params_t*);
    int (*swParamsSetStartThreshold)(snd_pcm_t*, snd_pcm_sw_params_t*, snd_pcm_uframes_t);
    int (*swParams)(snd_pcm_t*, snd_pcm_sw_params_t*);
    snd_pcm_sframes_t (*pcmWritei)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
    int (*pcmRecover)(snd_pcm_t*, int, int);
    int (*pcmDrain)(snd_pcm_t*);
    int (*pcmClose)(snd_pcm_t*);
    int (*setErrorHandler)(snd_lib_error_handler_t);
};

// The library's calls, loaded on the first call; null when libasound is
// not there or lacks one of them (the speaker is then silent).
const AlsaLibrary* LoadAlsa();
