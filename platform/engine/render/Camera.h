#pragma once
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

// An orthographic camera looking along its forward axis (+z unturned), y up. Viewport points run
// 0-1 from the bottom-left; screen points are logical pixels from the bottom-left; z is the
// distance in front of the camera.
class Camera : public Component {
public:
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Fills the view before anything is drawn.
    Color backgroundColor = Color::black;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const override { return enabled_; }

    // The first active camera tagged "MainCamera", else the first active camera; null when none.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    // World to the renderer's logical pixels (origin top-left, y down), for drawing.
    glm::mat4 WorldToDrawMatrix() const;

    void OnCreate() final;

private:
    bool enabled_ = true;
};
