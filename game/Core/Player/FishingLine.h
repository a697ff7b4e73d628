#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

class GameObject;

// Stretches its sprite between the rod tip and the top of the hook, every frame.
class FishingLine : public Behaviour {
public:
    Ref<GameObject> rodTip;
    Ref<GameObject> hook;
    // Where the line is tied, in the hook's own units below the top of its sprite (hooks are drawn
    // with the eye at the top), or above its centre when the hook shows no sprite.
    float hookEyeInset = 0.08f;
    float hookEyeHeight = 0.4f;
    // World width of the drawn strip; its soft sides leave a core of about a third of it.
    float thickness = 0.09f;

    // The tying point in the hook's own units, for the sprite it shows now.
    glm::vec2 HookEye() const;

    void Update() override;

    // The line's centre, length and turn about z (degrees) for two end points.
    struct Span {
        glm::vec2 centre;
        float length;
        float angle;
    };
    static Span Between(const glm::vec2& top, const glm::vec2& bottom);
};
