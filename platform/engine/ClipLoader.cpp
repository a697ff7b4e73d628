/*
 * Turns a clip's address into a queued load and into the path of its JSON file. Load hands the
 * caller the same ClipLoad object it queues, and throws when no ClipLoaderSystem is installed.
 */
#include "ClipLoader.h"

#include "Application.h"
#include "ClipLoaderSystem.h"
#include "Resources.h"

#include <stdexcept>

std::shared_ptr<ClipLoad> ClipLoader::Load(const std::string& address) {
    auto* system = Application::Current().GetSystem<ClipLoaderSystem>();
    if (!system) throw std::logic_error("ClipLoader::Load(\"" + address + "\"): no ClipLoaderSystem is running");
    auto load = std::make_shared<ClipLoad>(address);
    system->Enqueue(load);
    return load;
}

// "fish/swim" gives the path for "Animations/fish/swim.json"; a refused address gives an empty
// string.
std::string ClipLoader::FileOf(const std::string& address) {
    // The address comes from the database: it must stay inside the animations folder.
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string::npos ||
        address.find('\0') != std::string::npos)
        return "";
    std::size_t start = 0;
    // The <= lets a trailing slash produce one last empty part, so "fish/" is refused too.
    while (start <= address.size()) {
        std::size_t end = address.find('/', start);
        if (end == std::string::npos) end = address.size();
        std::string part = address.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return "";
        start = end + 1;
    }
    return Resources::Path("Animations/" + address + ".json");
}
