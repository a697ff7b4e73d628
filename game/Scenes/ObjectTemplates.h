#pragma once
#include "engine/scene/Instantiate.h"

#include <memory>

class AnimationClip;
class Animator;
class GameObject;

// The object templates the factory copies: one per kind, each with a sprite renderer, a body,
// an animator playing a "DefaultMovement" clip, the clip loader, and the kind's component.
class ObjectTemplates {
public:
    static Template Fish();
    static Template Treasure();
    static Template Trap();

    // A gentle sway that plays until the row's own clip has loaded.
    static std::shared_ptr<const AnimationClip> DefaultMovement();
    // An animator whose controller plays DefaultMovement, the clip the loaders replace by name.
    static Animator& AddDefaultAnimator(GameObject& object);

    // Creatures cross the 7.9 m view in about six seconds; treasures and traps drift slower,
    // so there is time to steer to (or away from) them.
    static constexpr float kFishSpeed = 1.3f;
    static constexpr float kTreasureSpeed = 0.8f;
    static constexpr float kTrapSpeed = 0.9f;
};
