/*
 * Queues loads and completes them in order at the next PollInput, each from the clips already
 * loaded or by reading its file.
 */
#include "engine/animation/ClipLoaderSystem.h"

#include "engine/animation/ClipLoader.h"
#include "engine/base/Log.h"

#include <stdexcept>

void ClipLoaderSystem::Enqueue(std::shared_ptr<ClipLoad> load) { pending_.push_back(std::move(load)); }

void ClipLoaderSystem::PollInput() {
    // Loads asked for by the completions below wait for the next frame.
    auto due = std::move(pending_);
    // Emptied before any load completes, since a completion callback may call Enqueue while the
    // loop runs.
    pending_.clear();
    for (auto& load : due) Complete(*load);
}

void ClipLoaderSystem::Complete(ClipLoad& load) {
    const std::string file = ClipLoader::FileOf(load.address());
    if (file.empty()) {
        std::string error = "Animation clip address is not valid: \"" + load.address() + "\"";
        Log::Warning(error);
        load.Fail(error);
        return;
    }
    if (auto it = loaded_.find(file); it != loaded_.end()) {
        load.Succeed(it->second);
        return;
    }
    std::shared_ptr<const AnimationClip> clip;
    try {
        clip = AnimationClip::FromFile(file);
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        load.Fail(e.what());
        return;
    }
    // Only successes are kept, so another load of an address that failed reads the file again.
    loaded_.emplace(file, clip);
    load.Succeed(clip);
}
