/*
 * Places children in equal cells, filling each row before the next. ContentHeight and Arrange both
 * take their column count from ColumnsFor, so the height matches the rows placed as long as both
 * get the same width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

int GridLayoutGroup::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    float inner = width - padding.x - padding.z;
    // The last column needs no gap after it, so one gap is added before dividing: 640 inside,
    // cells of 200 and gaps of 20 give 660 / 220 = 3.
    int fit = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

float GridLayoutGroup::ContentHeight(float width) const {
    auto count = static_cast<int>(LaidOutChildren().size());
    int cols = ColumnsFor(width);
    // Rounds up: 7 children in 3 columns take 3 rows, and none take 0.
    int rows = (count + cols - 1) / cols;
    float height = padding.y + padding.w + rows * cellSize.y;
    if (rows > 1) height += spacing.y * static_cast<float>(rows - 1);
    return height;
}

void GridLayoutGroup::Arrange(const UiArea& rect) {
    auto children = LaidOutChildren();
    int cols = ColumnsFor(rect.width());
    float rowWidth = cols * cellSize.x + (cols - 1) * spacing.x;
    float inner = rect.width() - padding.x - padding.z;
    // A row wider than the space starts at the left padding instead of moving past it.
    float startX = padding.x + (centerRows ? std::max(0.0f, (inner - rowWidth) * 0.5f) : 0.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        glm::vec2 offset(startX + col * (cellSize.x + spacing.x), padding.w + row * (cellSize.y + spacing.y));
        PlaceAt(*children[i], offset, cellSize);
    }
}
