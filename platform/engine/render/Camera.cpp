/*
 * Converts points between world, viewport and screen for an orthographic camera, and picks the
 * camera a frame is seen through. The viewport pair does the work in the camera's own axes, where
 * half the height is orthographicSize and half the width is that times the aspect; the screen pair
 * only scales its results by the pixel size. WorldToDrawMatrix packs the same mapping into one
 * matrix, with y flipped for drawing.
 */
#include "engine/render/Camera.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

void Camera::OnCreate() { ComponentRegistry<Camera>::Add(*this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto& entry : ComponentRegistry<Camera>::Live()) {
        Camera* camera = entry.component;
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        // Only remembered, not returned: a tagged camera may still come later in the registry.
        if (!first) first = camera;
    }
    return first;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    // Takes away the position first, then undoes the rotation. The transform's scale plays no
    // part, so scaling the camera's object does not zoom.
    glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    // With orthographicSize 5 and aspect 2 the view is 20 by 10 units, so local (5, -5) gives
    // (0.75, 0). z passes through undivided, as nothing shrinks with distance.
    return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = transform();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    glm::vec3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z);
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

glm::mat4 Camera::WorldToDrawMatrix() const {
    const Transform& t = transform();
    glm::mat4 view = glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    // View units to pixels, y flipped, origin at the top-left corner.
    glm::mat4 toPixels(1.0f);
    toPixels[0][0] = w / (2.0f * halfWidth);
    // At orthographicSize 5 and 1000 pixels of height this is -100 pixels a unit: local y 5 lands
    // on row 0 and -5 on row 1000.
    toPixels[1][1] = -h / (2.0f * halfHeight);
    toPixels[3][0] = w * 0.5f;
    toPixels[3][1] = h * 0.5f;
    return toPixels * view;
}
