#pragma once
#include "engine/scene/Behaviour.h"

// Swims a scenery animal straight across the screen and removes it once it is far to a side.
class AnimalMover : public Behaviour {
public:
    // Units per second; set by Initialize.
    float speed = 0.0f;
    // It came in left of the hook and swims to the right.
    bool moveRight = false;

    void Initialize(bool fromLeft, float moveSpeed);
    void Update() override;

    // Removed beyond these viewport x values (the view spans 0 to 1): far enough out to either side
    // that it is never seen to vanish.
    static constexpr float kViewportLimit = 6.0f;
};
