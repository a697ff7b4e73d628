#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

// The angler's thought bubble above the boat: after a pause it fades in with a random picture,
// stays a while and fades out, over and over while its object is shown.
class ThoughtManager : public Behaviour {
public:
    // Scene settings.
    std::vector<std::shared_ptr<Sprite>> thoughtImages;
    // Used instead once the fifth boat has been bought or chosen.
    std::vector<std::shared_ptr<Sprite>> thoughtImagesWithFamily;
    Ref<SpriteRenderer> thoughtDisplay;
    float timeBetweenThoughts = 10.0f;
    float fadeDuration = 1.0f;

    // Each showing starts the cycle afresh, from transparent and the full pause.
    void OnEnable() override;
    // The bubble keeps whatever colour it has.
    void OnDisable() override;

    Routine ShowThoughtsRoutine();
    Routine FadeImage(float startAlpha, float endAlpha);

    // How long a picture stays fully shown.
    static constexpr float kShownSeconds = 3.0f;
};
