/*
 * Computes where active UI objects land on their root's canvas, walking the hierarchy from parent
 * to child. Refresh fits the canvas to the screen and takes a new pass number, then Visit
 * recurses: Place turns a UiRect and its parent's placement into a new placement, the object's
 * graphics receive it, and an enabled layout group arranges the children before they are visited.
 * The draw list, when given, fills in visiting order, so a parent's graphics lie under its
 * children's.
 */
#include "engine/ui/UiLayout.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"

#include <SDL_render.h>
#include <algorithm>
#include <cmath>

namespace {
LayoutGroup* EnabledGroup(const GameObject& object) {
    auto* group = object.GetComponent<LayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

UiPlacement Place(UiRect& r, const UiPlacement& parent, LayoutGroup* group) {
    glm::vec2 parentSize = parent.rect.size();
    glm::vec2 span = parentSize * (r.anchorMax - r.anchorMin);
    // Sets the delta so that span plus delta equals the content height: content of 300 over a span
    // of 100 gives 200. The group is given the final width, since its height may depend on it.
    if (group && group->fitContentHeight) r.sizeDelta.y = group->ContentHeight(span.x + r.sizeDelta.x) - span.y;
    glm::vec2 size = glm::max(span + r.sizeDelta, glm::vec2(0.0f));
    glm::vec2 anchorRef = parent.rect.min + parentSize * (r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot);
    glm::vec2 pivotInParent = anchorRef + r.anchoredPosition;

    glm::vec2 localScale(r.transform().localScale());
    UiPlacement mine;
    // Local zero is the pivot: a size of 200 x 100 with pivot (0.5, 0) gives corners (-100, 0) and
    // (100, 100).
    mine.rect = {-size * r.pivot, size * (1.0f - r.pivot)};
    mine.origin = parent.LocalToCanvas(pivotInParent);
    mine.scale = parent.scale * localScale * r.feedbackScale;
    mine.pixelsPerUnit = parent.pixelsPerUnit * std::abs(localScale.x);
    return mine;
}
}  // namespace

float UiLayout::OutputScale() {
    return Screen::outputScale();
}

std::vector<UiRoot*> UiLayout::Roots() {
    std::vector<UiRoot*> roots;
    for (auto& entry : ComponentRegistry<UiRoot>::Live())
        if (entry.component->gameObject().activeInHierarchy()) roots.push_back(entry.component);
    std::stable_sort(roots.begin(), roots.end(), [](const UiRoot* a, const UiRoot* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence() < b->sequence();
    });
    return roots;
}

void UiLayout::RefreshAll() {
    for (UiRoot* root : Roots()) Refresh(*root);
}

void UiLayout::Refresh(UiRoot& root, std::vector<DrawItem>* drawList) {
    glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    glm::vec2 reference = glm::max(root.referenceSize, glm::vec2(1.0f));
    // The whole reference screen always fits; the other side gets the extra room.
    float scale = std::min(screen.x / reference.x, screen.y / reference.y);
    // A screen with no size gives a scale of zero, and the canvas size is divided by it.
    if (scale <= 0.0f) scale = 1.0f;
    root.scaleFactor_ = scale;
    // A 1440 x 1280 screen with a 720 x 1280 reference gives scale 1 and a canvas of 1440 x 1280.
    root.canvasSize_ = screen / scale;
    static std::uint64_t passes = 0;
    // The counter is shared by all roots, so two passes never have the same number, and rects this
    // pass skips keep an older one.
    const std::uint64_t pass = root.layoutPass_ = ++passes;

    UiPlacement canvas;
    canvas.rect = {{0.0f, 0.0f}, root.canvasSize_};
    canvas.pixelsPerUnit = scale * OutputScale();
    GameObject& object = root.gameObject();
    if (!object.activeInHierarchy()) return;
    // The root object fills the canvas; its own graphics, if any, cover it.
    for (auto* graphic : object.GetComponents<Graphic>()) {
        graphic->placement_ = canvas;
        if (drawList && graphic->enabled()) drawList->push_back({graphic, false, {}});
    }
    if (auto* group = EnabledGroup(object)) group->Arrange(canvas.rect);
    for (auto& child : object.children())
        if (!child->IsDestroyed()) Visit(*child, canvas, false, {}, drawList, pass);
}

void UiLayout::Visit(GameObject& object, const UiPlacement& parent, bool clipped, const UiArea& clip,
                     std::vector<DrawItem>* drawList, std::uint64_t pass) {
    if (!object.activeInHierarchy()) return;
    LayoutGroup* group = EnabledGroup(object);
    UiPlacement mine = parent;
    if (auto* rect = object.GetComponent<UiRect>()) {
        mine = Place(*rect, parent, group);
        rect->placement_ = mine;
        rect->layoutAnchoredPosition_ = rect->anchoredPosition;
        rect->parentScale_ = parent.scale;
        rect->layoutPass_ = pass;
    }
    for (auto* graphic : object.GetComponents<Graphic>()) {
        graphic->placement_ = mine;
        if (drawList && graphic->enabled()) drawList->push_back({graphic, clipped, clip});
    }
    bool childClipped = clipped;
    UiArea childClip = clip;
    // The mask's own graphics were listed above with the outer clip, so only the children are cut
    // by it; nested masks cut to their overlap.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        UiArea area = mine.CanvasArea();
        childClip = clipped ? clip.Intersect(area) : area;
        childClipped = true;
    }
    if (group) group->Arrange(mine.rect);
    for (auto& child : object.children())
        if (!child->IsDestroyed()) Visit(*child, mine, childClipped, childClip, drawList, pass);
}
