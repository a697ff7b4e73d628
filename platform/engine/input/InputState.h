#pragma once
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <set>
#include <vector>

// What the player holds and did this frame, built from the frame's input events.
// An event that would hide another one of the same frame (a touch that begins and ends, a click
// pressed and released between two frames) waits for the next frame, so every phase is seen once.
class InputState {
public:
    static constexpr int kMouseButtons = 3;

    // Ages the last frame (ended touches go, moving ones become stationary), then applies the
    // events that waited and those that arrived, in order.
    void NextFrame(const std::vector<InputEvent>& arrived);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touches in the order they began; throws std::out_of_range past touchCount().
    const Touch& GetTouch(int index) const;

    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }

    bool GetKeyDown(KeyCode key) const { return keysDown_.contains(key); }
    bool GetKey(KeyCode key) const { return keysHeld_.contains(key); }

private:
    struct TouchRecord {
        Touch touch;
        glm::vec2 frameStart;
    };
    struct Button {
        bool held = false, down = false, up = false;
    };

    // False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);
    TouchRecord* FindTouch(std::int64_t fingerId);
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

    std::vector<TouchRecord> touches_;
    std::array<Button, kMouseButtons> buttons_{};
    glm::vec2 mousePosition_{0.0f};
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::vector<InputEvent> waiting_;
};
