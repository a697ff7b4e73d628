#pragma once

// Builds the shop scene: its canvas, its panels and the way back to the main scene.
class ShopScene {
public:
    static void Build();
};
