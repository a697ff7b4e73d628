#pragma once
#include "engine/scene/EngineSystem.h"
#include "engine/scene/SystemContext.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"

#include <optional>
#include <vector>

// Step 1 of the frame: turns the SDL events that arrived since the last frame, and the events
// queued by a script, into this frame's input state.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(const SystemContext& context);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void OnEvent(const SDL_Event& event) override;
    void PollInput() override;

    // Applied at the next PollInput, after the SDL events that came before it.
    void Queue(const InputEvent& event) { arrived_.push_back(event); }

    const InputState& state() const { return state_; }

    // The SDL event as the game sees it; nothing for events that are not input.
    // Mouse coordinates are already logical: SDL scales them once a renderer has a logical size.
    // Finger coordinates are normalised to that logical area.
    static std::optional<InputEvent> Translate(const SDL_Event& event, int logicalWidth, int logicalHeight);

private:
    int logicalWidth_;
    int logicalHeight_;
    InputState state_;
    std::vector<InputEvent> arrived_;
};
