#pragma once
#include "engine/animation/RuntimeAnimatorController.h"

#include <memory>
#include <string>
#include <vector>

// Another controller with some of its clips replaced. The slots keep the base's originals, so an
// override made over an override still finds "DefaultMovement" by that name.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    // A null base gives a controller without slots.
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base);

    std::size_t slotCount() const override { return base_ ? base_->slotCount() : 0; }
    std::shared_ptr<const AnimationClip> OriginalClip(std::size_t slot) const override;
    std::shared_ptr<const AnimationClip> Clip(std::size_t slot) const override;

    // Replaces the clip of the first slot whose original is named `originalName`; false when none is.
    bool Override(const std::string& originalName, std::shared_ptr<const AnimationClip> clip);
    // Replaces the clip of a slot; a null clip gives the slot back to the base's clip.
    void OverrideSlot(std::size_t slot, std::shared_ptr<const AnimationClip> clip);

    const std::shared_ptr<const RuntimeAnimatorController>& base() const { return base_; }

private:
    std::shared_ptr<const RuntimeAnimatorController> base_;
    std::vector<std::shared_ptr<const AnimationClip>> overrides_;
};
