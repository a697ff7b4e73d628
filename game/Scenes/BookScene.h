#pragma once
#include "engine/scene/Instantiate.h"

// Builds the book scene: its two pages of rows in a scroll view, the page buttons, the detail
// popup, and the way back to the main scene.
class BookScene {
public:
    static void Build();
    // One row of the book: "Row" with its "Image", "Title" and "Description".
    static Template Row();
};
