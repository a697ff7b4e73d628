#pragma once
#include <memory>

#include "Canvas.h"
#include "FishDesign.h"

// Draws a streamlined creature (fish, shark, whale, eel) facing +x, at `scale` times the design's length.
std::unique_ptr<Canvas> PaintFish(const FishDesign& design, double scale = 1.0);
