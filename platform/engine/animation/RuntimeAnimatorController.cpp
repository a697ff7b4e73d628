/*
 * Collects the originals by slot, so an index in the list is also a slot number.
 */
#include "engine/animation/RuntimeAnimatorController.h"

std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (std::size_t i = 0; i < slotCount(); ++i) clips.push_back(OriginalClip(i));
    return clips;
}
