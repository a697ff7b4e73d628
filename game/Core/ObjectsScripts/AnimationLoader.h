#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/animation/ClipLoad.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

// Puts the clip of an object's database row in place of its template's "DefaultMovement",
// once the clip has loaded; until then the template's own clip plays.
class AnimationLoader : public Behaviour {
public:
    // Taken on creation.
    Ref<Animator> animator;
    // Set by the factory from the row before the object's first frame.
    std::string animationClipAddress;
    // 0 plays at normal speed.
    float animationClipSpeed = 1.0f;

    void OnCreate() override;
    void Start() override;

    void LoadAnimationClip();
    // May arrive after the object is gone: then the animator reads as missing.
    void OnClipLoaded(ClipLoad& load);
    void ApplyAnimation(const std::shared_ptr<const AnimationClip>& newMotion);

    // The asset loader, as named in the log.
    static constexpr const char* kLoaderName = "ClipLoader";
};
