#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipLoad.h"
#include "engine/base/CurrentInstance.h"
#include "engine/scene/EngineSystem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Completes the clip loads asked for in earlier frames, at the input step, on the main thread.
// Clips that loaded are kept, so many objects on one address share one clip.
class ClipLoaderSystem : public EngineSystem {
public:
    // The loader of the running application, if it has one.
    static ClipLoaderSystem* TryInstance() { return CurrentInstance<ClipLoaderSystem>::Get(); }

    void PollInput() override;

    void Enqueue(std::shared_ptr<ClipLoad> load);
    std::size_t PendingCount() const { return pending_.size(); }

private:
    void Complete(ClipLoad& load);

    std::vector<std::shared_ptr<ClipLoad>> pending_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> loaded_;
    CurrentInstance<ClipLoaderSystem> current_{this};
};
