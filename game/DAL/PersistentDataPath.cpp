/*
 * Picks the save folder from the override variable or SDL, then passes either through the same
 * checks, which normalize the path, refuse the root and create the folder.
 */
#include "DAL/PersistentDataPath.h"

#include "engine/base/Environment.h"

#include <SDL.h>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string FromPlatform() {
    // SDL allocates this string, so it is copied and then released with SDL_free.
    char* raw = SDL_GetPrefPath(PersistentDataPath::kOrganization, PersistentDataPath::kApplication);
    if (!raw) throw std::runtime_error(std::string("The save folder could not be found: ") + SDL_GetError());
    std::string path(raw);
    SDL_free(raw);
    return path;
}

std::string Checked(const std::string& given, const char* origin) {
    if (given.empty()) throw std::runtime_error(std::string("The save folder from ") + origin + " is empty");
    std::error_code error;
    fs::path folder = fs::absolute(fs::path(given), error);
    if (error) throw std::runtime_error("The save folder \"" + given + "\" is not usable: " + error.message());
    // Resolves dots before the root test, so "/a/.." becomes "/" and is refused.
    folder = folder.lexically_normal();
    // A trailing separator would double up when the file name is appended.
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // The loop above keeps the last character, so "/" reaches this test intact.
    if (text.empty() || fs::path(text) == fs::path(text).root_path())
        throw std::runtime_error("The save folder \"" + given + "\" is the file-system root");
    // A folder that already exists sets no error.
    fs::create_directories(text, error);
    if (error || !fs::is_directory(text, error))
        throw std::runtime_error("The save folder \"" + text + "\" cannot be created" +
                                 (error ? ": " + error.message() : std::string()));
    return text;
}
}  // namespace

std::string PersistentDataPath::Folder() {
    // A set override wins, and SDL is then not asked at all.
    if (auto overridden = Environment::Get(kOverrideVariable)) return Checked(*overridden, kOverrideVariable);
    return Checked(FromPlatform(), "the platform");
}
