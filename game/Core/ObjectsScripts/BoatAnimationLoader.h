#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/animation/ClipLoad.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

// Puts the chosen ship's clip in place of the boat's "DefaultMovement" when the main menu asks,
// and always plays the boat a little slower than its clip.
class BoatAnimationLoader : public Behaviour {
public:
    // Taken on creation.
    Ref<Animator> animator;
    // Set by the main menu from the chosen ship's row before it calls LoadAnimationClip.
    std::string animationClipAddress;

    void OnCreate() override;

    void LoadAnimationClip();
    // May arrive after the boat is gone: then the animator reads as missing.
    void OnClipLoaded(ClipLoad& load);
    void ApplyAnimation(const std::shared_ptr<const AnimationClip>& newMotion);

    static constexpr float kBoatSpeed = 0.8f;
};
