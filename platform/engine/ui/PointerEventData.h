#pragma once
#include <cstdint>
#include <glm/glm.hpp>

class UiRoot;

// One step of a press, a drag or a wheel turn, in canvas units of the root that was pressed.
struct PointerEventData {
    // The finger's id for a touch; kMouse for the mouse.
    static constexpr std::int64_t kMouse = -1;
    std::int64_t pointerId = kMouse;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    // Wheel notches, y up (away from the player).
    glm::vec2 scrollDelta{0.0f};
    UiRoot* root = nullptr;
};
