#pragma once
#include "engine/ui/LayoutGroup.h"

// Stacks its children top to bottom: rows of a list.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Children take the group's inner width; otherwise they keep theirs and are centred.
    bool controlChildWidth = true;

    float ContentHeight(float width) const override;
    void Arrange(const UiArea& rect) override;
};
