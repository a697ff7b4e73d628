#pragma once
#include <memory>

#include "Canvas.h"
#include "FishDesign.h"

// Draws a streamlined creature (fish, shark, whale, eel) facing +x.
std::unique_ptr<Canvas> PaintFish(const FishDesign& design);
