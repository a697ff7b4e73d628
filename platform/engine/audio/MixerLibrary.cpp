/*
 * Opens SDL_mixer at run time and fills a table of its functions by name, over one library object
 * that also holds the error text.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace {
SharedLibrary& Library() {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}

bool Bind(SharedLibrary& l, MixerLibrary& f) {
    // The chain stops at the first name that fails to bind, so a partly filled table is never
    // reported as bound.
    return l.Bind(f.OpenAudio, "Mix_OpenAudio") && l.Bind(f.CloseAudio, "Mix_CloseAudio") &&
           l.Bind(f.AllocateChannels, "Mix_AllocateChannels") && l.Bind(f.ChannelFinished, "Mix_ChannelFinished") &&
           l.Bind(f.HookMusicFinished, "Mix_HookMusicFinished") && l.Bind(f.LoadWAV, "Mix_LoadWAV") &&
           l.Bind(f.LoadMUS, "Mix_LoadMUS") && l.Bind(f.FreeChunk, "Mix_FreeChunk") &&
           l.Bind(f.FreeMusic, "Mix_FreeMusic") && l.Bind(f.PlayChannel, "Mix_PlayChannel") &&
           l.Bind(f.PlayMusic, "Mix_PlayMusic") && l.Bind(f.HaltChannel, "Mix_HaltChannel") &&
           l.Bind(f.HaltMusic, "Mix_HaltMusic") && l.Bind(f.Pause, "Mix_Pause") && l.Bind(f.Volume, "Mix_Volume") &&
           l.Bind(f.VolumeMusic, "Mix_VolumeMusic") && l.Bind(f.Playing, "Mix_Playing") &&
           l.Bind(f.PlayingMusic, "Mix_PlayingMusic");
}
}  // namespace

const MixerLibrary* MixerLibrary::Get() { return BoundFunctions<MixerLibrary, &Bind>(Library()); }

std::string MixerLibrary::Problem() {
    // Loading is tried first, so the error is settled even when Problem is called before anything
    // else.
    Get();
    return Library().error();
}
