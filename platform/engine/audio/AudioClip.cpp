#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <map>
#include <utility>

namespace {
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
    if (AudioDevice::Shared().EnsureOpen()) {
        if (kind == Kind::Sound) clip->chunk_ = Mix_LoadWAV(file.c_str());
        else clip->music_ = Mix_LoadMUS(file.c_str());
        if (!clip->chunk_ && !clip->music_) {
            Log::Warning("Audio clip could not be read: " + file + ": " + Mix_GetError());
            return nullptr;
        }
    }
    Cache()[key] = clip;
    return clip;
}

AudioClip::~AudioClip() {
    // Freeing stops any channel still playing it.
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}
