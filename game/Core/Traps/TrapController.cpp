/*
 * Each starter raises its effect's shared flag if it has one, counts itself in through CountStart
 * and starts a timed routine. That routine makes or keeps up the visible change, undoes it when
 * its time is over and counts itself out through CountEnd. The flags, counters and hook speed are
 * statics of StateNameController, so they don't rest when a routine is merely stopped.
 * RemoveAllEffects therefore stops the routines and then puts back by hand everything their end
 * steps would have restored.
 */
#include "Core/Traps/TrapController.h"

#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/Fish.h"
#include "StateNameController.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

using Assets::Scripts::Core::CurrentGameState;

namespace {
// The objects whose sprites the vision effect hides outside the mask.
constexpr const char* kMaskedTags[] = {"Fish", "Trap", "Treasure", "CaughtFish"};
}  // namespace

void TrapController::Update() {
    if (!StateNameController::isVisionReduced) return;
    // Both are scene settings and may be unset; without either one the mask stays where it is.
    if (spriteVisionMask && hookTransform) spriteVisionMask->transform().SetPosition(hookTransform->transform().position());
}

// ---- starters ------------------------------------------------------------------------------

void TrapController::ApplyMissNextCatch(std::int32_t id, const std::string& trapMessage,
                                        const EffectTypeRecord& effect) {
    // Raised before the routine starts, because FlashHook loops only while the flag is up and
    // would otherwise end without a flash.
    StateNameController::missNextCatch = true;
    CountStart(StateNameController::activeTrapOneQuantity);
    StartRoutine(FlashHook(id, trapMessage, effect));
}

void TrapController::ApplyReduceVisionRange(std::int32_t id, float duration, const std::string& message,
                                            const EffectTypeRecord& effect) {
    StateNameController::isVisionReduced = true;
    CountStart(StateNameController::activeTrapTwoQuantity);
    // Reaches the objects carrying a masked tag at this moment. ReduceVision searches again by tag
    // when it sets None, so it covers what exists by then.
    SetTaggedMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    StartRoutine(ReduceVision(id, duration, message, effect));
}

void TrapController::ApplyEscapeLastFish(std::int32_t id, const std::string& message, const EffectTypeRecord& effect) {
    GameObject* last = nullptr;
    // There is no break, so the last match in child order wins: with caught fish A, B and C under
    // the hook, C escapes.
    for (const auto& child : gameObject().children())
        if (child->CompareTag("CaughtFish")) last = child.get();
    // This return and the next one come before CountStart, so an escape that never starts leaves
    // the counters as they were.
    if (!last) {
        Log::Info("No hay peces con la etiqueta 'Fish' que liberar.");
        return;
    }
    Fish* fish = last->GetComponent<Fish>();
    if (!fish) return;

    CountStart(StateNameController::activeTrapThreeQuantity);
    // Off the hook, the fish no longer turns up among the children, so a second escape can't pick
    // it again.
    fish->transform().SetParent(nullptr, true);
    StartRoutine(AnimateFishEscape(id, Ref<Fish>(fish), message, effect));
    CurrentGameState::RemoveLastFish();
}

void TrapController::ApplyReduceHookSpeed(std::int32_t id, const std::string& message, float duration,
                                          const EffectTypeRecord& effect) {
    CountStart(StateNameController::activeTrapFourQuantity);
    // The hook runs at half of its original speed for the duration.
    StartRoutine(ReduceHookSpeedForTime(id, duration, 0.5f, message, effect));
}

void TrapController::ApplyDisableFishing(std::int32_t id, const std::string& trapMessage, float duration,
                                         const EffectTypeRecord& effect) {
    // Stays up until DisableHook lowers it after the wait.
    StateNameController::disableFishing = true;
    CountStart(StateNameController::activeTrapFiveQuantity);
    StartRoutine(DisableHook(id, trapMessage, duration, effect));
}

void TrapController::ApplyStopHookMovement(std::int32_t id, const std::string& trapMessage, float duration,
                                           const EffectTypeRecord& effect) {
    CountStart(StateNameController::activeTrapSixQuantity);
    // A multiplier of zero holds the hook still; otherwise this is the same routine as the
    // slow-down.
    StartRoutine(StopHookSpeedForTime(id, duration, 0.0f, trapMessage, effect));
}

// The routines go first: one that resumed after the reset would count below zero or change the
// look again. Fish already swimming off have left the hook, so they are found through
// escapingFish_ and not through its children.
void TrapController::RemoveAllEffects() {
    StopAllRoutines();
    for (auto& fish : escapingFish_)
        if (fish) Destroy(fish->gameObject());
    escapingFish_.clear();

    // The look is put back whether or not an effect was running; setting it again to its resting
    // state changes nothing.
    SetHookColor(Color::white);
    SetVisionReducedLook(false);
    SetTaggedMaskInteraction(SpriteMaskInteraction::None);

    StateNameController::missNextCatch = false;
    StateNameController::isVisionReduced = false;
    StateNameController::disableFishing = false;
    StateNameController::currentHookSpeed = StateNameController::originalMovementSpeed;
    // Reset here and not in CountEnd, which leaves it at 2 once two effects of a kind have met.
    StateNameController::sameEffectActiveTrapCount = 0;
    StateNameController::activeTrapQuantity = 0;
    StateNameController::activeTrapOneQuantity = 0;
    StateNameController::activeTrapTwoQuantity = 0;
    StateNameController::activeTrapThreeQuantity = 0;
    StateNameController::activeTrapFourQuantity = 0;
    StateNameController::activeTrapFiveQuantity = 0;
    StateNameController::activeTrapSixQuantity = 0;
}

// ---- timed routines ------------------------------------------------------------------------

Routine TrapController::FlashHook(std::int32_t id, std::string /*message*/, EffectTypeRecord effect) {
    // One blue and white cycle lasts 0.8 seconds and the flag is tested only at its start, so the
    // effect may count itself out up to about 0.8 seconds after the miss was used.
    const Color alertColor{0.0f, 0.0f, 1.0f, 1.0f};
    const float flashDuration = 0.4f;
    // Ends only once a contact has used the miss up.
    while (StateNameController::missNextCatch) {
        SetHookColor(alertColor);
        co_await WaitSeconds{flashDuration};
        SetHookColor(Color::white);
        co_await WaitSeconds{flashDuration};
    }
    CountEnd(StateNameController::activeTrapOneQuantity, id, effect);
    SetHookColor(Color::white);
}

Routine TrapController::ReduceVision(std::int32_t id, float duration, std::string /*message*/,
                                     EffectTypeRecord effect) {
    // The tagged sprites were masked by the starter; this adds the mask itself and the background.
    // Both halves are undone after the wait.
    SetVisionReducedLook(true);
    co_await WaitSeconds{duration};
    SetVisionReducedLook(false);
    SetTaggedMaskInteraction(SpriteMaskInteraction::None);
    // Update follows the hook only while this flag is up, so it falls after the mask has been
    // switched off.
    StateNameController::isVisionReduced = false;
    CountEnd(StateNameController::activeTrapTwoQuantity, id, effect);
}

Routine TrapController::AnimateFishEscape(std::int32_t id, Ref<Fish> fish, std::string /*message*/,
                                          EffectTypeRecord effect) {
    // A draw of 1 sends the fish towards positive x, any other towards negative x.
    const float direction = Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
    const glm::vec3 escapeDirection{direction, 0.0f, 0.0f};
    const float escapeSpeed = 5.0f;
    const float escapeDuration = 2.0f;
    // Listed before the first wait, so that RemoveAllEffects can find the fish if the dive ends
    // during the escape.
    escapingFish_.push_back(fish);
    // The swim clip adds its offsets on top of the pose; stopped, it cannot tilt the turn below.
    if (auto* animator = fish->gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
    // Turned half round the vertical axis when it swims towards negative x, so that it faces the
    // other way.
    fish->transform().SetEulerAngles({0.0f, direction > 0.0f ? 0.0f : 180.0f, 0.0f});
    float elapsedTime = 0.0f;

    // Moving by frame time makes the distance independent of the frame rate: 5 units a second for
    // 2 seconds is about 10 units, plus at most one frame's step.
    while (elapsedTime < escapeDuration) {
        // The fish may be destroyed between two frames, so the reference is tested after each
        // resume before it is used.
        if (!fish) co_return;
        fish->transform().SetPosition(fish->transform().position() + escapeDirection * escapeSpeed * Time::deltaTime);
        elapsedTime += Time::deltaTime;
        co_await NextFrame{};
    }
    if (!fish) co_return;
    CountEnd(StateNameController::activeTrapThreeQuantity, id, effect);
    // Taken off the list before the object is destroyed, so the list holds no finished escape.
    std::erase(escapingFish_, fish);
    Destroy(fish->gameObject());
}

// Not a coroutine itself: it hands on the routine made by HookSpeedForTime, with the counter of
// effect 4.
Routine TrapController::ReduceHookSpeedForTime(std::int32_t id, float duration, float speedMultiplier,
                                               std::string /*message*/, EffectTypeRecord effect) {
    return HookSpeedForTime(id, duration, speedMultiplier, StateNameController::activeTrapFourQuantity,
                            std::move(effect));
}

// The same hand-over with the counter of effect 6.
Routine TrapController::StopHookSpeedForTime(std::int32_t id, float duration, float speedMultiplier,
                                             std::string /*message*/, EffectTypeRecord effect) {
    return HookSpeedForTime(id, duration, speedMultiplier, StateNameController::activeTrapSixQuantity,
                            std::move(effect));
}

// ownCounter is a reference kept across the wait, so it must name something that outlives the
// routine; both callers pass a static counter.
Routine TrapController::HookSpeedForTime(std::int32_t id, float duration, float speedMultiplier, int& ownCounter,
                                         EffectTypeRecord effect) {
    // Worked out from the original speed and not the current one, so effects don't multiply. With
    // an original speed of 6, a slow-down gives 3, and a second one gives 3 again, not 1.5.
    // Whichever speed effect starts last sets the speed.
    StateNameController::currentHookSpeed = StateNameController::originalMovementSpeed * speedMultiplier;
    co_await WaitSeconds{duration};
    // Full speed, even while the other speed effect still runs.
    StateNameController::currentHookSpeed = StateNameController::originalMovementSpeed;
    CountEnd(ownCounter, id, effect);
}

Routine TrapController::DisableHook(std::int32_t id, std::string /*message*/, float duration,
                                    EffectTypeRecord effect) {
    // The same blue as in FlashHook, but steady for the whole duration.
    SetHookColor(Color{0.0f, 0.0f, 1.0f, 1.0f});
    co_await WaitSeconds{duration};
    StateNameController::disableFishing = false;
    CountEnd(StateNameController::activeTrapFiveQuantity, id, effect);
    SetHookColor(Color::white);
}

// ---- shared steps --------------------------------------------------------------------------

void TrapController::CountStart(int& ownCounter) {
    // The total and the effect's own counter move together here and in CountEnd, so the total
    // stays the sum of the six.
    ++StateNameController::activeTrapQuantity;
    ++ownCounter;
    // Never lowered by an end: two of a kind at once end the dive.
    if (ownCounter == 2) StateNameController::sameEffectActiveTrapCount = 2;
}

// Must run once for each CountStart, with the same counter. The id and the record are those the
// starter was given, so the entries removed belong to this very trap.
void TrapController::CountEnd(int& ownCounter, std::int32_t id, const EffectTypeRecord& effect) {
    --StateNameController::activeTrapQuantity;
    --ownCounter;
    CurrentGameState::RemoveTrapById(id);
    // Without its record no entry was added for it.
    if (effect) CurrentGameState::RemoveEffectTypeById(effect->Id);
}

void TrapController::SetHookColor(const Color& color) {
    // Without a renderer set in the scene the effects still run and count, only without the
    // colour.
    if (hookSpriteRenderer) hookSpriteRenderer->color = color;
}

// Objects with a masked tag but no sprite renderer of their own are passed over.
void TrapController::SetTaggedMaskInteraction(SpriteMaskInteraction interaction) {
    for (const char* tag : kMaskedTags)
        for (GameObject* object : Scenes::FindAllWithTag(tag))
            if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->maskInteraction = interaction;
}

// Switches the mask, the background copy and the background's masking together, so they can't end
// up in different states. Each one is optional.
void TrapController::SetVisionReducedLook(bool reduced) {
    if (spriteVisionMask) spriteVisionMask->gameObject().SetActive(reduced);
    if (backgroundCopy) backgroundCopy->gameObject().SetActive(reduced);
    if (background)
        background->maskInteraction = reduced ? SpriteMaskInteraction::VisibleInsideMask : SpriteMaskInteraction::None;
}
