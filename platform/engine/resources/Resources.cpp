/*
 * Turns a relative resource name into a sprite, reading the PNG header at the first request and
 * answering later ones from a process-wide cache. LoadSprite checks the name, builds the file name
 * from the current folder, and then asks the cache before the disk. A missing file is not
 * remembered, so it is found once it appears, whereas one with an unreadable header stays null
 * until Clear.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <filesystem>
#include <unordered_map>

namespace {
std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

const std::string& BaseFolder() {
    static const std::string base = [] {
        std::string path;
        // SDL allocates this string, ends it with a separator and can return null; the folder is
        // then relative to the working directory.
        if (char* raw = SDL_GetBasePath()) {
            path = raw;
            SDL_free(raw);
        }
        return path + "Resources";
    }();
    return base;
}
}  // namespace

std::string Resources::Folder() {
    if (auto overridden = Environment::Get(kOverrideVariable)) return *overridden;
    return BaseFolder();
}

std::string Resources::Path(const std::string& relative) {
    std::string folder = Folder();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + relative;
}

bool Resources::IsPlainRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "a/" start becomes 2,
    // equal to the size, and the empty last part is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    if (!IsPlainRelativePath(path)) return nullptr;
    // Keyed by the full file name, so a changed folder never hands out another folder's image.
    std::string file = Path(path) + ".png";
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    // Only the header now: the pixels wait until the picture is drawn.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
    std::string error;
    auto header = PngFile::ReadHeader(file, error);
    if (!header) {
        Log::Error("Image " + path + " is not loaded: " + error);
        // Said once: the same broken file is asked for by every object that shows it.
        cache.emplace(file, nullptr);
        return nullptr;
    }
    auto sprite =
        Sprite::FromFile(file, header->width, header->height, Sprite::kDefaultPixelsPerUnit, path, header->opaque);
    if (sprite) cache.emplace(file, sprite);
    return sprite;
}

// Only the cache's references go; sprites still held elsewhere live on.
void Resources::Clear() { Cache().clear(); }
