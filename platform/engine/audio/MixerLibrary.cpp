#include "engine/audio/MixerLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace {
SharedLibrary& Library() {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}

// Resolved once, by the first caller; the others wait for it.
struct Bound {
    MixerLibrary functions;
    bool ok = false;
    Bound() {
        SharedLibrary& l = Library();
        MixerLibrary& f = functions;
        ok = l.Wait() && l.Bind(f.OpenAudio, "Mix_OpenAudio") && l.Bind(f.CloseAudio, "Mix_CloseAudio") &&
             l.Bind(f.AllocateChannels, "Mix_AllocateChannels") &&
             l.Bind(f.ChannelFinished, "Mix_ChannelFinished") &&
             l.Bind(f.HookMusicFinished, "Mix_HookMusicFinished") && l.Bind(f.LoadWAV, "Mix_LoadWAV") &&
             l.Bind(f.LoadMUS, "Mix_LoadMUS") && l.Bind(f.FreeChunk, "Mix_FreeChunk") &&
             l.Bind(f.FreeMusic, "Mix_FreeMusic") && l.Bind(f.PlayChannel, "Mix_PlayChannel") &&
             l.Bind(f.PlayMusic, "Mix_PlayMusic") && l.Bind(f.HaltChannel, "Mix_HaltChannel") &&
             l.Bind(f.HaltMusic, "Mix_HaltMusic") && l.Bind(f.Pause, "Mix_Pause") &&
             l.Bind(f.Volume, "Mix_Volume") && l.Bind(f.VolumeMusic, "Mix_VolumeMusic") &&
             l.Bind(f.Playing, "Mix_Playing") && l.Bind(f.PlayingMusic, "Mix_PlayingMusic");
    }
};

const Bound& Resolved() {
    static const Bound bound;
    return bound;
}
}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    const Bound& bound = Resolved();
    return bound.ok ? &bound.functions : nullptr;
}

std::string MixerLibrary::Problem() {
    Resolved();
    return Library().error();
}
