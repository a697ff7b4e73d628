#pragma once
#include "engine/ui/LayoutGroup.h"

// Lays its children out in cells of one size, row by row: cards of a shop or a book.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{200.0f, 200.0f};
    glm::vec2 spacing{0.0f};
    // Cells per row; 0 fits as many as the width takes (at least one).
    int columns = 0;
    // The rows are centred in the width rather than started at the left.
    bool centerRows = true;

    int ColumnsFor(float width) const;
    float ContentHeight(float width) const override;
    void Arrange(const UiArea& rect) override;
};
