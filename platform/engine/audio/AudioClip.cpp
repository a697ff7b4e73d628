#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_mixer.h>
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
    if (kind == Kind::Sound) {
        // A sound's samples wait until it is played: most clips of a scene are not heard at its
        // start, and decoded they take many times their file's size.
        if (!LooksLikeWav(file)) {
            Log::Warning("Audio clip could not be read: " + file + ": not a WAV file");
            return nullptr;
        }
    } else if (AudioDevice::Shared().EnsureOpen()) {
        clip->music_ = Mix_LoadMUS(file.c_str());
        if (!clip->music_) {
            Log::Warning("Audio clip could not be read: " + file + ": " + Mix_GetError());
            return nullptr;
        }
    }
    Cache()[key] = clip;
    return clip;
}

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || decodeTried_ || kind_ != Kind::Sound) return chunk_;
    if (!AudioDevice::Shared().EnsureOpen()) return nullptr;
    decodeTried_ = true;
    chunk_ = Mix_LoadWAV(file_.c_str());
    if (!chunk_) Log::Warning("Audio clip could not be read: " + file_ + ": " + Mix_GetError());
    return chunk_;
}

AudioClip::~AudioClip() {
    // Freeing stops any channel still playing it.
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}
