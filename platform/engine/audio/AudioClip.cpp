#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

namespace {
// "RIFF", a size, "WAVE": the header every WAV file starts with.
bool LooksLikeWav(const std::string& file) {
    char header[12] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(header, sizeof header)) return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

// The format chunk whole and the data chunk begun: what opening a stream reads before any sample.
bool ReachesSoundData(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(12);
    bool format = false;
    char chunk[8];
    while (in.read(chunk, sizeof chunk)) {
        const auto* b = reinterpret_cast<const unsigned char*>(chunk + 4);
        const std::uint32_t size = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
        if (std::memcmp(chunk, "data", 4) == 0) return format;
        if (std::memcmp(chunk, "fmt ", 4) == 0) format = size >= 16;
        // Chunks are padded to an even size; a chunk that runs past the end ends the search.
        if (!in.seekg(std::streamoff{size} + (size & 1), std::ios::cur) || in.peek() == EOF) return false;
    }
    return false;
}

std::map<std::pair<std::string, AudioClip::Kind>, std::weak_ptr<AudioClip>>& Cache() {
    static std::map<std::pair<std::string, AudioClip::Kind>, std::weak_ptr<AudioClip>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, Kind kind) {
    std::string file = Resources::Path(path);
    if (std::filesystem::path(path).extension().empty()) file += ".wav";
    auto key = std::make_pair(file, kind);
    if (auto cached = Cache()[key].lock()) return cached;

    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Warning("Audio clip not found: " + file);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(path, kind));
    clip->file_ = file;
    // Samples and streams wait until the clip is played: most clips of a scene are not heard at
    // its start, decoded sounds take many times their file's size, and the output may still be
    // opening while the scene loads.
    if (!LooksLikeWav(file)) {
        Log::Warning("Audio clip could not be read: " + file + ": not a WAV file");
        return nullptr;
    }
    // Music was opened here once; a track cut short before its samples is still said at load.
    if (kind == Kind::Music && !ReachesSoundData(file)) {
        Log::Warning("Audio clip could not be read: " + file + ": cut short before its sound data");
        return nullptr;
    }
    Cache()[key] = clip;
    return clip;
}

// Made on first use, once the output is open; a failure is said once.
template <typename T, typename Make>
T* AudioClip::MadeOnce(T*& made, Make make) {
    if (made || decodeTried_) return made;
    if (!AudioDevice::Shared().EnsureOpen()) return nullptr;
    decodeTried_ = true;
    made = make(*MixerLibrary::Get(), file_.c_str());
    if (!made) Log::Warning("Audio clip could not be read: " + file_ + ": " + SDL_GetError());
    return made;
}

Mix_Chunk* AudioClip::chunk() {
    if (kind_ != Kind::Sound) return nullptr;
    return MadeOnce(chunk_, [](const MixerLibrary& mix, const char* file) { return mix.LoadWAV(file); });
}

_Mix_Music* AudioClip::music() {
    if (kind_ != Kind::Music) return nullptr;
    return MadeOnce(music_, [](const MixerLibrary& mix, const char* file) { return mix.LoadMUS(file); });
}

AudioClip::~AudioClip() {
    // Freeing stops any channel still playing it; either exists only once the mixer is open.
    if (chunk_) MixerLibrary::Get()->FreeChunk(chunk_);
    if (music_) MixerLibrary::Get()->FreeMusic(music_);
}
