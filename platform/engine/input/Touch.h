#pragma once
#include "engine/input/TouchPhase.h"

#include <cstdint>
#include <glm/glm.hpp>

// One finger on the screen as seen this frame.
struct Touch {
    std::int64_t fingerId = 0;
    // Logical screen pixels, origin bottom-left.
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};
