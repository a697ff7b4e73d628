#pragma once
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <glm/glm.hpp>

// One thing the player did, already in the game's logical screen space (pixels, origin
// bottom-left). Real SDL events and scripted tests both arrive as these.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp };
    Kind kind = Kind::MouseMove;
    // Finger id for touches, button for the mouse (0 is the left one).
    std::int64_t id = 0;
    glm::vec2 position{0.0f};
    KeyCode key = KeyCode::None;
};
