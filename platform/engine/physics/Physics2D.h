#pragma once
#include <glm/glm.hpp>

// World-wide physics settings: gravity and which pairs of layers never touch.
class Physics2D {
public:
    static constexpr int kLayerCount = 32;

    // Objects on layers a and b (a may equal b) stop reporting contacts with each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static glm::vec2 gravity();
    static void SetGravity(const glm::vec2& gravity);

    // Back to the defaults: no layers ignored, gravity (0, -9.81). Each new physics system starts so.
    static void ResetSettings();
};
