/*
 * Holds a fixed list of clips, one per slot, and answers both the original and the current clip of
 * a slot from it, since nothing is replaced here. A slot past the end throws std::out_of_range.
 */
#pragma once
#include "engine/animation/RuntimeAnimatorController.h"

// A controller made of its own clips (a template's "DefaultMovement", for instance).
class AnimatorController : public RuntimeAnimatorController {
public:
    explicit AnimatorController(std::vector<std::shared_ptr<const AnimationClip>> clips) : clips_(std::move(clips)) {}

    std::size_t slotCount() const override { return clips_.size(); }
    std::shared_ptr<const AnimationClip> OriginalClip(std::size_t slot) const override { return clips_.at(slot); }
    std::shared_ptr<const AnimationClip> Clip(std::size_t slot) const override { return clips_.at(slot); }

private:
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};
