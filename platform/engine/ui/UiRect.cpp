/*
 * Writes the anchor, pivot, size and position fields that the next layout pass reads.
 */
#include "engine/ui/UiRect.h"

void UiRect::Stretch(const glm::vec4& inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // Insets of 10 left and 30 right give -40 here and -10 below.
    sizeDelta = {-(inset.x + inset.z), -(inset.y + inset.w)};
    anchoredPosition = {(inset.x - inset.z) * 0.5f, (inset.y - inset.w) * 0.5f};
}

void UiRect::Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = offset;
    sizeDelta = size;
}
