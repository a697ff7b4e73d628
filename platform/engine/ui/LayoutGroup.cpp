/*
 * Gathers the children a layout pattern may place and sets or reads their rects, for derived
 * groups to use in their own ContentHeight() and Arrange().
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

std::vector<UiRect*> LayoutGroup::LaidOutChildren() const {
    std::vector<UiRect*> out;
    for (auto& child : gameObject().children())
        if (!child->IsDestroyed() && child->activeSelf())
            if (auto* rect = child->GetComponent<UiRect>()) out.push_back(rect);
    return out;
}

void LayoutGroup::PlaceAt(UiRect& child, glm::vec2 offset, glm::vec2 size) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // Offset runs down while anchored y runs up, hence the minus signs. Offset (10, 20), size
    // (100, 40) and a centred pivot give (60, -40).
    child.anchoredPosition = {offset.x + size.x * child.pivot.x, -offset.y - size.y * (1.0f - child.pivot.y)};
}

float LayoutGroup::HeightOf(const UiRect& child) {
    // A child stretched by its anchors keeps the height it was last laid out at.
    return child.anchorMin.y == child.anchorMax.y ? child.sizeDelta.y : child.height();
}

float LayoutGroup::WidthOf(const UiRect& child) {
    return child.anchorMin.x == child.anchorMax.x ? child.sizeDelta.x : child.width();
}
