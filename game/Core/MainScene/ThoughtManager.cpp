/*
 * Runs an endless cycle of waiting, picking a picture, fading it in, holding it and fading it out.
 * OnEnable starts the cycle and OnDisable stops it, so two cycles do not fight over the bubble's
 * alpha.
 */
#include "Core/MainScene/ThoughtManager.h"

#include "StateNameController.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <algorithm>

void ThoughtManager::OnEnable() {
    if (!thoughtDisplay) {
        Log::Error("\"" + name() + "\" has no bubble to show its thoughts on");
        return;
    }
    // Clears a picture left half faded by the last OnDisable, as the cycle begins with a pause.
    thoughtDisplay->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    StartRoutine(ShowThoughtsRoutine());
}

void ThoughtManager::OnDisable() { StopAllRoutines(); }

Routine ThoughtManager::ShowThoughtsRoutine() {
    while (true) {
        co_await WaitSeconds{timeBetweenThoughts};
        // Read at every picture: the family set takes over once the fifth boat is there.
        const auto& images = StateNameController::isFifthBoatActive ? thoughtImagesWithFamily : thoughtImages;
        if (images.empty() || !thoughtDisplay) {
            Log::Error("\"" + name() + "\" has no pictures to think of");
            co_return;
        }
        // Swapped while the bubble is transparent, so the change is not seen.
        thoughtDisplay->sprite = images[static_cast<std::size_t>(Random::Range(0, static_cast<int>(images.size())))];
        co_await FadeImage(0.0f, 1.0f);
        co_await WaitSeconds{kShownSeconds};
        co_await FadeImage(1.0f, 0.0f);
    }
}

Routine ThoughtManager::FadeImage(float startAlpha, float endAlpha) {
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        elapsed += Time::deltaTime;
        // Linear: fading 1 to 0 over 1 second, 0.25 seconds in gives 0.75. The clamp catches a
        // last frame that overshoots.
        const float alpha = startAlpha + (endAlpha - startAlpha) * std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        if (thoughtDisplay) thoughtDisplay->color.a = alpha;
        co_await NextFrame{};
    }
    // Also covers a fadeDuration of 0, where the loop and its division are skipped.
    if (thoughtDisplay) thoughtDisplay->color.a = endAlpha;
}
