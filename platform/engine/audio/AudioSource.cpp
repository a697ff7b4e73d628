/*
 * Turns a scene object's play requests into plays on the shared AudioDevice. Play starts at once
 * or, while the output is still opening, sets a flag that Update acts on later. playing_
 * identifies the current play for volume changes, stopping and queries.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::Shared().SetVolume(playing_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    if (AudioDevice::Shared().IsOpening()) waitingForOutput_ = true;
    else StartPlaying();
}

void AudioSource::StartPlaying() {
    auto& device = AudioDevice::Shared();
    if (clip->kind() == AudioClip::Kind::Music) device.PlayMusic(clip->music(), loop, volume_, playing_);
    else device.PlayChunk(clip->chunk(), loop, volume_, playing_);
}

void AudioSource::Update() {
    if (!waitingForOutput_ || AudioDevice::Shared().IsOpening()) return;
    waitingForOutput_ = false;
    // The clip is a public field, so it may have been cleared since Play put off the start.
    if (clip) StartPlaying();
}

void AudioSource::Stop() {
    waitingForOutput_ = false;
    AudioDevice::Shared().Stop(playing_);
    playing_ = {};
}

bool AudioSource::isPlaying() const { return waitingForOutput_ || AudioDevice::Shared().IsPlaying(playing_); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }
