#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Behaviour.h"

#include <memory>

// Plays a clip from a scene object. A new Play cuts the one before; a clip that has ended on its
// own reports not playing. Switching the source off or destroying it stops it. While the output
// is still opening in the background (the game's start), a play waits for it in the frames that
// follow rather than holding up the frame, and counts as playing meanwhile.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Plays the clip as soon as the source is switched on (created active, or enabled again).
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // 0 to 1; also changes what is playing.
    void SetVolume(float volume);

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void StartPlaying();

    float volume_ = 1.0f;
    bool waitingForOutput_ = false;
    AudioDevice::Playing playing_;
};
