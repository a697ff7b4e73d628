#pragma once
#include "engine/scene/Behaviour.h"

class Camera;

// Removes scenery once it is well out of view: above the top (the view sinks with the hook, so
// scenery leaves upwards), past either side, or under the view once the view will not come down to it.
class DestroyOffScreen : public Behaviour {
public:
    void Update() override;

    // Viewport limits (the view spans 0 to 1, y up).
    static constexpr float kTopLimit = 1.8f;
    static constexpr float kRightLimit = 1.2f;
    static constexpr float kLeftLimit = -1.0f;

private:
    bool OutOfReach(const Camera& camera) const;
};
