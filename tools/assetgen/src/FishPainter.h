#pragma once
#include <memory>

#include "Canvas.h"
#include "FishSpec.h"

// Draws a streamlined creature (fish, shark, whale, dolphin, eel, manatee) facing +x.
std::unique_ptr<Canvas> PaintFish(const FishSpec& spec);
