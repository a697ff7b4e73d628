/*
 * Swaps the boat's movement clip on request: LoadAnimationClip starts a load, OnClipLoaded
 * receives the outcome, and ApplyAnimation installs the clip on the animator that OnCreate looked
 * up. The clip's address must be set before the load is requested.
 */
#include "Core/ObjectsScripts/BoatAnimationLoader.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipLoader.h"
#include "Core/ObjectsScripts/AnimationLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"

void BoatAnimationLoader::OnCreate() {
    animator = gameObject().GetComponent<Animator>();
    if (!animator) Log::Error("El objeto no tiene un Animator asignado.");
}

void BoatAnimationLoader::LoadAnimationClip() {
    // Kept itself, as AnimationLoader does, so a late answer finds the animator missing instead of nobody.
    auto self = std::static_pointer_cast<BoatAnimationLoader>(shared_from_this());
    ClipLoader::Load(animationClipAddress)->OnCompleted([self](ClipLoad& load) { self->OnClipLoaded(load); });
}

void BoatAnimationLoader::OnClipLoaded(ClipLoad& load) {
    if (load.status() == ClipLoad::Status::Succeeded) {
        // A null clip is caught in ApplyAnimation, so success alone is enough to go on here.
        ApplyAnimation(load.result());
        return;
    }
    Log::Error(std::string("Error al cargar la animación desde ") + AnimationLoader::kLoaderName + ": " +
               animationClipAddress);
}

void BoatAnimationLoader::ApplyAnimation(const std::shared_ptr<const AnimationClip>& newMotion) {
    Animator* target = animator.Get();
    if (!target || !newMotion) {
        Log::Error("Animator o AnimationClip no válido.");
        return;
    }
    // Built on whatever controller the animator has at this moment; only the "DefaultMovement"
    // entry is replaced here.
    auto overrides = std::make_shared<AnimatorOverrideController>(target->controller());
    overrides->Override("DefaultMovement", newMotion);
    target->SetController(overrides);
    target->speed = kBoatSpeed;
}
