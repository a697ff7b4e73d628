/*
 * Check compares what the cameras see now with the seen_ flag each renderer kept from the last
 * call. It first scans the live renderers, updating the flags and noting the objects that dropped
 * out of view, and then calls OnLeftView on their components. A renderer that was never seen
 * triggers nothing, and one that is disabled or has lost its sprite counts as unseen.
 */
#include "engine/render/ViewTracker.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Tests the quad's bounding box in pixels, edges included: with a width of 800, a box that starts
// at x = 800 is still seen, one at 801 is not.
bool SeenThrough(const glm::mat4& toPixels, const SpriteRenderer& renderer, float width, float height) {
    auto corners = SpriteQuadCorners(toPixels * renderer.transform().localToWorldMatrix(), renderer.sprite.get());
    glm::vec2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return hi.x >= 0.0f && lo.x <= width && hi.y >= 0.0f && lo.y <= height;
}

// An object on its way out this frame has already been dealt with by whoever destroyed it.
bool GoingAway(const SpriteRenderer& renderer) {
    if (renderer.IsDestroyPending()) return true;
    for (const GameObject* o = &renderer.gameObject(); o; o = o->parentObject())
        if (o->IsDestroyPending()) return true;
    return false;
}
}  // namespace

void ViewTracker::Check() {
    std::vector<glm::mat4> views;
    for (auto& entry : ComponentRegistry<Camera>::Live())
        if (entry.component->IsActiveAndEnabled()) views.push_back(entry.component->WorldToDrawMatrix());
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());

    // Calls wait until the scan is over: they may add or remove renderers.
    std::vector<std::weak_ptr<GameObject>> left;
    for (auto& entry : ComponentRegistry<SpriteRenderer>::Live()) {
        SpriteRenderer& renderer = *entry.component;
        bool seen = false;
        if (renderer.sprite && renderer.IsActiveAndEnabled())
            seen = std::any_of(views.begin(), views.end(),
                               [&](const glm::mat4& v) { return SeenThrough(v, renderer, width, height); });
        if (renderer.seen_ && !seen && !GoingAway(renderer)) left.push_back(renderer.gameObject().weak_from_this());
        renderer.seen_ = seen;
    }

    for (auto& weak : left) {
        // An earlier callback may have destroyed this object, so it is looked up and checked again
        // before its turn.
        auto object = weak.lock();
        if (!object || object->IsDestroyed()) continue;
        auto components = object->components();
        for (auto& c : components)
            if (!c->IsDestroyed() && c->IsActiveAndEnabled())
                ExceptionBoundary::Run(c.get(), "OnLeftView", [&] { c->OnLeftView(); });
    }
}
