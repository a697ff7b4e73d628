#pragma once

// Builds the book scene: its canvas, its panels and the way back to the main scene.
class BookScene {
public:
    static void Build();
};
