#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/base/BackgroundTask.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

AudioDevice& AudioDevice::Shared() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    if (!leftForExit_) Close();
}

std::string AudioDevice::Open() {
    mix_ = MixerLibrary::Get();
    if (!mix_) return MixerLibrary::Problem();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    audioSubsystem_ = true;
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return SDL_GetError();
    mix_->AllocateChannels(kChannels);
    mix_->ChannelFinished(&AudioDevice::ChannelFinished);
    mix_->HookMusicFinished(&AudioDevice::MusicFinished);
    return {};
}

void AudioDevice::StartOpening(std::function<void()> first) {
    if (tried_ || opening_.valid()) return;
    opening_ = BackgroundTask::Start([this, first = std::move(first)] {
        if (first) first();
        std::string failure = Open();
        // SDL keeps each thread's error text; a thread SDL did not start must free its own.
        SDL_TLSCleanup();
        return failure;
    });
}

bool AudioDevice::IsOpening() const {
    return !tried_ && opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool AudioDevice::EnsureOpen() {
    if (tried_) return open_;
    tried_ = true;
    const std::string failure = opening_.valid() ? opening_.get() : Open();
    if (!failure.empty()) {
        if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
        Log::Warning("No audio device, the game runs silent: " + failure);
        return false;
    }
    open_ = true;
    return true;
}

void AudioDevice::StopEverything() {
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    mix_->ChannelFinished(nullptr);
    mix_->HookMusicFinished(nullptr);
}

void AudioDevice::Close() {
    // An opening under way ends first: its thread writes what closing reads.
    if (opening_.valid()) EnsureOpen();
    if (open_) {
        StopEverything();
        mix_->CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = tried_ = audioSubsystem_ = false;
}

void AudioDevice::SilenceForExit() {
    if (opening_.valid()) EnsureOpen();
    if (!open_) return;
    StopEverything();
    // A paused device no longer calls the mixer, so nothing it owns is touched while the
    // process ends; its thread stops with the process.
    // The mixer does not say which device id it opened; ids are small and few.
    mix_->Pause(-1);
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(id, 1);
    leftForExit_ = true;
}

void AudioDevice::ChannelFinished(int channel) {
    if (channel >= 0 && channel < kChannels) ++Shared().channelFinishes_[channel];
}

void AudioDevice::MusicFinished() { ++Shared().musicFinishes_; }

bool AudioDevice::PlayChunk(Mix_Chunk* chunk, bool loop, float volume, Playing& out) {
    out = {};
    if (!chunk || !EnsureOpen()) return false;
    int channel = mix_->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return false;
    // Read after the start: an earlier play's end on this channel has been counted by now
    // (the mixer calls back under the audio lock that starting a play takes).
    out.channel = channel;
    out.finishes = channelFinishes_[channel].load();
    mix_->Volume(channel, MixerVolume(volume));
    return true;
}

bool AudioDevice::PlayMusic(Mix_Music* music, bool loop, float volume, Playing& out) {
    out = {};
    if (!music || !EnsureOpen()) return false;
    mix_->VolumeMusic(MixerVolume(volume));
    if (mix_->PlayMusic(music, loop ? -1 : 0) != 0) return false;
    out.musicPlay = ++musicPlays_;
    out.finishes = musicFinishes_.load();
    return true;
}

bool AudioDevice::IsPlaying(const Playing& play) const {
    if (!open_) return false;
    if (play.musicPlay)
        return play.musicPlay == musicPlays_ && musicFinishes_.load() == play.finishes && mix_->PlayingMusic();
    if (play.channel < 0) return false;
    return channelFinishes_[play.channel].load() == play.finishes && mix_->Playing(play.channel);
}

void AudioDevice::Stop(const Playing& play) {
    if (!IsPlaying(play)) return;
    if (play.musicPlay) mix_->HaltMusic();
    else mix_->HaltChannel(play.channel);
}

void AudioDevice::SetVolume(const Playing& play, float volume) {
    if (!IsPlaying(play)) return;
    if (play.musicPlay) mix_->VolumeMusic(MixerVolume(volume));
    else mix_->Volume(play.channel, MixerVolume(volume));
}
