#include "engine/audio/AudioSource.h"

#include <algorithm>

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::Shared().SetVolume(playing_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    auto& device = AudioDevice::Shared();
    if (clip->kind() == AudioClip::Kind::Music) device.PlayMusic(clip->music(), loop, volume_, playing_);
    else device.PlayChunk(clip->chunk(), loop, volume_, playing_);
}

void AudioSource::Stop() {
    AudioDevice::Shared().Stop(playing_);
    playing_ = {};
}

bool AudioSource::isPlaying() const { return AudioDevice::Shared().IsPlaying(playing_); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }
