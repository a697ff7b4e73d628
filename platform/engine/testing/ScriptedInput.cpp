/*
 * Turns short test calls into InputEvent values and hands them to the InputSystem queue in call
 * order; no state is kept here besides the reference to that system, which must outlive this
 * object.
 */
#include "engine/testing/ScriptedInput.h"

#include "engine/input/InputSystem.h"

using Kind = InputEvent::Kind;

// The meaning of id depends on the kind: a finger for touches, a button for mouse down and up, and
// 0 for mouse moves and keys.
void ScriptedInput::Queue(Kind kind, std::int64_t id, glm::vec2 position, KeyCode key) {
    InputEvent event;
    event.kind = kind;
    event.id = id;
    event.position = position;
    event.key = key;
    system_.Queue(event);
}

void ScriptedInput::TouchDown(std::int64_t fingerId, glm::vec2 p) { Queue(Kind::TouchDown, fingerId, p); }
void ScriptedInput::TouchMove(std::int64_t fingerId, glm::vec2 p) { Queue(Kind::TouchMove, fingerId, p); }
void ScriptedInput::TouchUp(std::int64_t fingerId, glm::vec2 p) { Queue(Kind::TouchUp, fingerId, p); }
void ScriptedInput::TouchCancel(std::int64_t fingerId, glm::vec2 p) { Queue(Kind::TouchCancel, fingerId, p); }
void ScriptedInput::MouseDown(glm::vec2 p, int button) { Queue(Kind::MouseDown, button, p); }
void ScriptedInput::MouseMove(glm::vec2 p) { Queue(Kind::MouseMove, 0, p); }
void ScriptedInput::MouseUp(glm::vec2 p, int button) { Queue(Kind::MouseUp, button, p); }
void ScriptedInput::KeyDown(KeyCode key) { Queue(Kind::KeyDown, 0, {}, key); }
void ScriptedInput::KeyUp(KeyCode key) { Queue(Kind::KeyUp, 0, {}, key); }
// Both events are queued at once, down before up.
void ScriptedInput::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}
