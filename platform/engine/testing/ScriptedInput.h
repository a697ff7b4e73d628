#pragma once
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <glm/glm.hpp>

class InputSystem;

// Drives the input of a test: each call queues an event that the next frame's input step applies,
// exactly as it would apply a real one. Positions are logical screen pixels, origin bottom-left.
class ScriptedInput {
public:
    explicit ScriptedInput(InputSystem& system) : system_(system) {}

    void TouchDown(std::int64_t fingerId, glm::vec2 position);
    void TouchMove(std::int64_t fingerId, glm::vec2 position);
    void TouchUp(std::int64_t fingerId, glm::vec2 position);
    void TouchCancel(std::int64_t fingerId, glm::vec2 position);
    void MouseDown(glm::vec2 position, int button = 0);
    void MouseMove(glm::vec2 position);
    void MouseUp(glm::vec2 position, int button = 0);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down and up: GetKeyDown reads true on the next frame.
    void KeyPress(KeyCode key);

private:
    void Queue(InputEvent::Kind kind, std::int64_t id, glm::vec2 position, KeyCode key = KeyCode::None);
    InputSystem& system_;
};
