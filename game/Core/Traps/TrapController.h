#pragma once
#include "DAL/Models/EffectType.h"
#include "engine/base/Color.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>

class Fish;

// Carries out the six harmful trap effects on the hook it sits on: one timed routine per started
// effect, the shared flags and counters, and the clean-up of every effect when a dive ends.
class TrapController : public Behaviour {
public:
    using EffectTypeRecord = std::shared_ptr<Assets::Scripts::DAL::Models::EffectType>;

    // Scene settings.
    Ref<SpriteRenderer> hookSpriteRenderer;
    // The hook, whose position the vision mask follows (a handle to its object: transforms live in it).
    Ref<GameObject> hookTransform;
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> backgroundCopy;
    Ref<SpriteMask> spriteVisionMask;

    // Keeps the vision mask on the hook while vision is reduced.
    void Update() override;

    void ApplyMissNextCatch(std::int32_t id, const std::string& trapMessage, const EffectTypeRecord& effect);
    void ApplyReduceVisionRange(std::int32_t id, float duration, const std::string& message,
                                const EffectTypeRecord& effect);
    void ApplyEscapeLastFish(std::int32_t id, const std::string& message, const EffectTypeRecord& effect);
    void ApplyReduceHookSpeed(std::int32_t id, const std::string& message, float duration,
                              const EffectTypeRecord& effect);
    void ApplyDisableFishing(std::int32_t id, const std::string& trapMessage, float duration,
                             const EffectTypeRecord& effect);
    void ApplyStopHookMovement(std::int32_t id, const std::string& trapMessage, float duration,
                               const EffectTypeRecord& effect);
    // Once when a dive ends: every running effect stops without its end steps, flags and counters rest.
    void RemoveAllEffects();
};
