#pragma once
#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

// What an Animator plays: an ordered list of clip slots. The first slot is the one played.
// Each slot keeps the clip it was made with (its original) and the clip that plays in it now.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    virtual std::size_t slotCount() const = 0;
    virtual std::shared_ptr<const AnimationClip> OriginalClip(std::size_t slot) const = 0;
    virtual std::shared_ptr<const AnimationClip> Clip(std::size_t slot) const = 0;

    // The originals in slot order: what an override looks through to find a clip by name.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
    // The clip played; null when there is no slot.
    std::shared_ptr<const AnimationClip> PlayedClip() const { return slotCount() ? Clip(0) : nullptr; }
};
