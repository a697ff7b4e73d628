#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>

// A body that physics moves by its velocity every frame. There is no collision response:
// bodies pass through each other and only report trigger contacts.
class RigidBody : public Component {
public:
    RigidBody();

    // World units per second; the body's world position follows it every physics step.
    glm::vec2 velocity{0.0f, 0.0f};
    // Multiplies the world's gravity; 0 floats.
    float gravityScale = 1.0f;
    // A kinematic body feels no gravity: it keeps exactly the velocity it is given.
    bool isKinematic = false;
    // Bodies never spin on their own; the flag is kept so game code can state its intent.
    bool freezeRotation = false;

    void OnCreate() final;

    // Rises with every body made, so physics moves them in creation order.
    std::uint64_t creationOrder() const { return creationOrder_; }

private:
    std::uint64_t creationOrder_;
};
