#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;
class MixerLibrary;

// The one SDL_mixer output of the process. It opens on first use; when no audio device can be
// opened the game runs silent and says so once. Knows when a play has ended, also a play that
// ended on its own on the mixer's thread.
class AudioDevice {
public:
    static constexpr int kChannels = 32;

    static AudioDevice& Shared();

    // Loads SDL_mixer and opens the output on a thread of its own, so the game's start goes on
    // meanwhile; the first EnsureOpen waits for it. Once tried, it does nothing. first runs on
    // that thread before anything else (tests hold the opening with it).
    void StartOpening(std::function<void()> first = {});
    // True when sound can be heard; the first failure logs one warning, later calls stay silent.
    bool EnsureOpen();
    bool IsOpen() const { return open_; }
    // The background opening is still under way (EnsureOpen would wait for it).
    bool IsOpening() const;
    bool IsSilent() const { return tried_ && !open_; }
    // Closes the output; the next EnsureOpen tries again (tests, shutdown).
    void Close();
    // For the end of the process: silences the output at once and leaves the device to go with
    // the process, as closing it waits on the device's thread (tens of milliseconds on every exit).
    void SilenceForExit();

    // Plays a chunk on a free channel; false when none is free or there is no sound.
    struct Playing {
        int channel = -1;
        std::uint64_t finishes = 0;  // the channel's count of ended plays when this one began
        std::uint64_t musicPlay = 0;  // for music: which start of the music this is
    };
    bool PlayChunk(Mix_Chunk* chunk, bool loop, float volume, Playing& out);
    bool PlayMusic(_Mix_Music* music, bool loop, float volume, Playing& out);
    bool IsPlaying(const Playing& play) const;
    void Stop(const Playing& play);
    void SetVolume(const Playing& play, float volume);

private:
    AudioDevice() = default;
    ~AudioDevice();
    // The reason when the output cannot be opened; empty when it is.
    std::string Open();
    // Halts every channel and the music, and stops hearing of their ends.
    void StopEverything();
    static void ChannelFinished(int channel);
    static void MusicFinished();

    // Set by Open, on whichever thread opens.
    const MixerLibrary* mix_ = nullptr;
    std::future<std::string> opening_;
    bool tried_ = false;
    bool open_ = false;
    bool audioSubsystem_ = false;
    bool leftForExit_ = false;
    // Counts of ended plays, written on the mixer's thread.
    std::array<std::atomic<std::uint64_t>, kChannels> channelFinishes_{};
    std::atomic<std::uint64_t> musicFinishes_{0};
    std::uint64_t musicPlays_ = 0;
};
