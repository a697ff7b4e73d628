/*
 * Turns a clip address into a pending load queued on the running ClipLoaderSystem, and maps
 * addresses to files for it.
 */
#include "engine/animation/ClipLoader.h"

#include "engine/animation/ClipLoaderSystem.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

std::shared_ptr<ClipLoad> ClipLoader::Load(const std::string& address) {
    auto* system = ClipLoaderSystem::TryInstance();
    if (!system) throw std::logic_error("ClipLoader::Load(\"" + address + "\"): no ClipLoaderSystem is running");
    auto load = std::make_shared<ClipLoad>(address);
    // The queue and the caller share the load, so it still completes if the caller drops its
    // handle.
    system->Enqueue(load);
    return load;
}

std::string ClipLoader::FileOf(const std::string& address) {
    // The address comes from the database: it must stay inside the animations folder.
    if (!Resources::IsPlainRelativePath(address)) return "";
    return Resources::Path("Animations/" + address + ".json");
}
