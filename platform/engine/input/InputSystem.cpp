/*
 * Collects SDL events as game input and hands them to the InputState once a frame. OnEvent
 * translates each event and appends it to arrived_, which scripted events share; PollInput passes
 * the batch on and empties it. While the system lives, its state is the one that Input reads.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

#include <SDL.h>
#include <algorithm>

namespace {
// Works on scancodes, which name a key's place and not its character, so the digit row works on
// any keyboard layout. None makes Translate drop the key.
KeyCode KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // a phone's Back key
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_1: return KeyCode::Alpha1;
        case SDL_SCANCODE_2: return KeyCode::Alpha2;
        case SDL_SCANCODE_3: return KeyCode::Alpha3;
        case SDL_SCANCODE_4: return KeyCode::Alpha4;
        case SDL_SCANCODE_5: return KeyCode::Alpha5;
        case SDL_SCANCODE_6: return KeyCode::Alpha6;
        case SDL_SCANCODE_7: return KeyCode::Alpha7;
        case SDL_SCANCODE_8: return KeyCode::Alpha8;
        case SDL_SCANCODE_9: return KeyCode::Alpha9;
        default: return KeyCode::None;
    }
}

// Gives the numbering that InputState uses for its buttons; -1 marks a button the game does not
// read.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
// A logical mouse position (y down) over a letterbox bar lands at the nearest edge of the game's
// area, as a touch does, so the pointer never steers anything off screen.
glm::vec2 OnScreen(float x, float y, float w, float h) {
    // Clamps before flipping y: with a height of 720, y 700 becomes 20, and y -15 is first raised
    // to 0 and becomes 720.
    return {std::clamp(x, 0.0f, w), h - std::clamp(y, 0.0f, h)};
}
}  // namespace

InputSystem::InputSystem(const SystemContext& context)
    : logicalWidth_(context.logicalWidth), logicalHeight_(context.logicalHeight) {
    Input::SetSource(&state_);
}

// Input must let go of state_ before it is destroyed with this object.
InputSystem::~InputSystem() { Input::SetSource(nullptr); }

std::optional<InputEvent> InputSystem::Translate(const SDL_Event& event, int width, int height) {
    using Kind = InputEvent::Kind;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    InputEvent out;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                       : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                    : Kind::TouchMove;
            out.id = static_cast<std::int64_t>(event.tfinger.fingerId);
            // SDL's finger y runs down from 0 to 1, so at a height of 720 a y of 0.25 becomes 540.
            out.position = {event.tfinger.x * w, (1.0f - event.tfinger.y) * h};
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a finger as a mouse; such events are dropped, or one touch would
            // count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            int button = ButtonOf(event.button.button);
            if (button < 0) return std::nullopt;
            out.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
            out.id = button;
            out.position = OnScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), w, h);
            return out;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = Kind::MouseMove;
            out.position = OnScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), w, h);
            return out;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat of a held key is not a new press.
            if (event.key.repeat) return std::nullopt;
            out.key = KeyOf(event.key.keysym.scancode);
            if (out.key == KeyCode::None) return std::nullopt;
            out.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            return out;
        default: return std::nullopt;
    }
}

void InputSystem::OnEvent(const SDL_Event& event) {
    if (auto translated = Translate(event, logicalWidth_, logicalHeight_)) arrived_.push_back(*translated);
}

// Needed each frame even when nothing arrived, because NextFrame also ages the old state. Clearing
// loses nothing: events that must wait are kept inside the state.
void InputSystem::PollInput() {
    state_.NextFrame(arrived_);
    arrived_.clear();
}
