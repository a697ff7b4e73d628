/*
 * Forwards the static input queries to the one InputState set as source, or to an empty one when
 * none is set, so no query has to test for null.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace {
// Not owned: it must be cleared before the state it points to dies.
const InputState* source = nullptr;
}  // namespace

void Input::SetSource(const InputState* state) { source = state; }

const InputState& Input::State() {
    static const InputState nothing;
    return source ? *source : nothing;
}

int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
glm::vec3 Input::mousePosition() { return glm::vec3(State().mousePosition(), 0.0f); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
