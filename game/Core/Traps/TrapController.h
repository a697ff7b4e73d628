#pragma once
#include "DAL/Models/EffectType.h"
#include "engine/base/Color.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Fish;

// Carries out the six harmful trap effects on the hook it sits on: one timed routine per started
// effect, the shared flags and counters, and the clean-up of every effect when a dive ends.
class TrapController : public Behaviour {
public:
    using EffectTypeRecord = std::shared_ptr<Assets::Scripts::DAL::Models::EffectType>;

    // Scene settings.
    Ref<SpriteRenderer> hookSpriteRenderer;
    // A transform lives inside its object, so this is the hook's object; the mask follows its transform.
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

private:
    // The timed routines take their values by copy: they outlive the call that starts them.
    Routine FlashHook(std::int32_t id, std::string message, EffectTypeRecord effect);
    Routine ReduceVision(std::int32_t id, float duration, std::string message, EffectTypeRecord effect);
    Routine AnimateFishEscape(std::int32_t id, Ref<Fish> fish, std::string message, EffectTypeRecord effect);
    Routine ReduceHookSpeedForTime(std::int32_t id, float duration, float speedMultiplier, std::string message,
                                   EffectTypeRecord effect);
    Routine StopHookSpeedForTime(std::int32_t id, float duration, float speedMultiplier, std::string message,
                                 EffectTypeRecord effect);
    Routine DisableHook(std::int32_t id, std::string message, float duration, EffectTypeRecord effect);
    // Effects 4 and 6 differ only in their counter.
    Routine HookSpeedForTime(std::int32_t id, float duration, float speedMultiplier, int& ownCounter,
                             EffectTypeRecord effect);

    // What every started effect counts up; two of one kind at once end the dive.
    static void CountStart(int& ownCounter);
    // The shared end steps of an effect that ran its course.
    static void CountEnd(int& ownCounter, std::int32_t id, const EffectTypeRecord& effect);
    void SetHookColor(const Color& color);
    static void SetTaggedMaskInteraction(SpriteMaskInteraction interaction);
    void SetVisionReducedLook(bool reduced);

    // Creatures swimming off; the end of a dive takes them with their escape, or they would stay
    // in the scene off the hook for good.
    std::vector<Ref<Fish>> escapingFish_;
};
