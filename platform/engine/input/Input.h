#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <glm/glm.hpp>

class InputState;

// The game's view of touches, the mouse and keys for the current frame. Positions are logical
// screen pixels with the origin bottom-left. Reads nothing (no touch, no button) while no
// InputSystem runs.
class Input {
public:
    static int touchCount();
    // Touches in the order they began; throws std::out_of_range past touchCount().
    static Touch GetTouch(int index);

    // Button 0 is the left button, 1 the right, 2 the middle one.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();

    static bool GetKeyDown(KeyCode key);

    // The InputSystem makes its state the current one while it lives.
    static void SetSource(const InputState* state);

private:
    static const InputState& State();
};
