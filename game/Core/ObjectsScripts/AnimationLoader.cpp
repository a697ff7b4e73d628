/*
 * Loads a movement clip by address and plays it in place of the animator's placeholder. Start
 * requests the clip, OnClipLoaded checks the outcome, and ApplyAnimation wraps the current
 * controller in an override controller, swaps the clip and installs the result.
 */
#include "Core/ObjectsScripts/AnimationLoader.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"

void AnimationLoader::OnCreate() {
    animator = gameObject().GetComponent<Animator>();
    if (!animator) Log::Error("El objeto no tiene un Animator asignado.");
}

void AnimationLoader::Start() { LoadAnimationClip(); }

void AnimationLoader::LoadAnimationClip() {
    // The loader itself is kept for the answer, not just a handle: a load that completes after the
    // object went must still be told, and then finds no animator.
    auto self = std::static_pointer_cast<AnimationLoader>(shared_from_this());
    ClipLoader::Load(animationClipAddress)->OnCompleted([self](ClipLoad& load) { self->OnClipLoaded(load); });
}

void AnimationLoader::OnClipLoaded(ClipLoad& load) {
    if (load.status() == ClipLoad::Status::Succeeded) {
        ApplyAnimation(load.result());
        return;
    }
    Log::Error(std::string("Error al cargar la animación desde ") + kLoaderName + ": " + animationClipAddress);
}

void AnimationLoader::ApplyAnimation(const std::shared_ptr<const AnimationClip>& newMotion) {
    // Looked up again here because the animator may have gone during the load.
    Animator* target = animator.Get();
    if (!target || !newMotion) {
        Log::Error("Animator o AnimationClip no válido.");
        return;
    }
    auto overrides = std::make_shared<AnimatorOverrideController>(target->controller());
    const auto clips = overrides->animationClips();
    for (std::size_t slot = 0; slot < clips.size(); ++slot) {
        // Slots can be empty, and the name must match exactly; only the first match is replaced.
        if (clips[slot] && clips[slot]->name() == "DefaultMovement") {
            overrides->OverrideSlot(slot, newMotion);
            // A speed of 0 counts as not set and plays at 1, so it cannot be used to freeze the
            // animation.
            target->speed = animationClipSpeed == 0.0f ? 1.0f : animationClipSpeed;
            break;
        }
    }
    // Runs even when no slot matched; the animator then keeps its clips and its speed.
    target->SetController(overrides);
}
