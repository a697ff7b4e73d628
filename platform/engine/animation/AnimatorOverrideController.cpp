/*
 * Layers replacement clips over a base controller: a slot plays its override if it has one, else
 * whatever the base plays there. Originals come from the base, through any chain of overrides, so
 * name lookups are unaffected by replacements.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <stdexcept>

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base)
    : base_(std::move(base)), overrides_(base_ ? base_->slotCount() : 0) {}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::OriginalClip(std::size_t slot) const {
    if (slot >= slotCount()) throw std::out_of_range("no clip slot " + std::to_string(slot));
    return base_->OriginalClip(slot);
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::Clip(std::size_t slot) const {
    if (slot >= slotCount()) throw std::out_of_range("no clip slot " + std::to_string(slot));
    // The base is asked for its slot count on each call, so the override list may be shorter than
    // it; a missing or null entry means not overridden.
    if (slot < overrides_.size() && overrides_[slot]) return overrides_[slot];
    return base_->Clip(slot);
}

bool AnimatorOverrideController::Override(const std::string& originalName, std::shared_ptr<const AnimationClip> clip) {
    for (std::size_t i = 0; i < slotCount(); ++i) {
        auto original = OriginalClip(i);
        // Null originals are skipped, and with duplicate names only the first slot changes.
        if (original && original->name() == originalName) {
            OverrideSlot(i, std::move(clip));
            return true;
        }
    }
    return false;
}

void AnimatorOverrideController::OverrideSlot(std::size_t slot, std::shared_ptr<const AnimationClip> clip) {
    if (slot >= slotCount()) throw std::out_of_range("no clip slot " + std::to_string(slot));
    if (slot >= overrides_.size()) overrides_.resize(slot + 1);
    overrides_[slot] = std::move(clip);
}
