/*
 * Stacks the laid-out children in one column. ContentHeight and Arrange must count heights,
 * spacing and padding alike, or the reported height no longer fits the placed rows.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/UiRect.h"

float VerticalLayoutGroup::ContentHeight(float) const {
    auto children = LaidOutChildren();
    float height = padding.y + padding.w;
    for (auto* child : children) height += HeightOf(*child);
    // Gaps lie between children: three with a spacing of 10 add 20.
    if (children.size() > 1) height += spacing * static_cast<float>(children.size() - 1);
    return height;
}

void VerticalLayoutGroup::Arrange(const UiArea& rect) {
    float inner = rect.width() - padding.x - padding.z;
    float y = padding.w;
    for (auto* child : LaidOutChildren()) {
        glm::vec2 size(controlChildWidth ? inner : WidthOf(*child), HeightOf(*child));
        float x = controlChildWidth ? padding.x : padding.x + (inner - size.x) * 0.5f;
        PlaceAt(*child, {x, y}, size);
        y += size.y + spacing;
    }
}
