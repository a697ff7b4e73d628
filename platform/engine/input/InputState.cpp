/*
 * Folds a frame's input events into touches, buttons and keys so that a press and its release can
 * be seen in separate frames. NextFrame first ages what the last frame left, then replays the
 * waiting events ahead of the new ones through Apply. When Apply refuses an event, it and the
 * later ones on its channel go back to waiting_ for the next call. The getters only read the
 * result, which stands until NextFrame runs again.
 */
#include "engine/input/InputState.h"

#include <stdexcept>
#include <string>
#include <tuple>

namespace {
using Kind = InputEvent::Kind;

// Events on one finger, one button or one key keep their order: once one waits, the rest do too.
std::tuple<int, std::int64_t> ChannelOf(const InputEvent& e) {
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: return {0, e.id};
        case Kind::MouseDown:
        case Kind::MouseUp: return {1, e.id};
        case Kind::MouseMove: return {2, 0};
        case Kind::KeyDown:
        case Kind::KeyUp: return {3, static_cast<std::int64_t>(e.key)};
    }
    return {4, 0};
}

bool Finished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

void InputState::NextFrame(const std::vector<InputEvent>& arrived) {
    // Finished touches have been visible for one frame by now. Dropping them first also frees
    // their finger ids for a new TouchDown below.
    std::erase_if(touches_, [](const TouchRecord& r) { return Finished(r.touch.phase); });
    for (auto& r : touches_) {
        r.touch.phase = TouchPhase::Stationary;
        // The baseline for Moved: a finger that moves away and returns within one frame ends up
        // Stationary.
        r.frameStart = r.touch.position;
    }
    for (auto& b : buttons_) b.down = b.up = false;
    keysDown_.clear();
    keysUp_.clear();

    std::vector<InputEvent> events = std::move(waiting_);
    // A moved-from vector has no specified content, so it is emptied before events are put back
    // into it.
    waiting_.clear();
    events.insert(events.end(), arrived.begin(), arrived.end());
    std::set<std::tuple<int, std::int64_t>> held;
    for (const InputEvent& e : events) {
        auto channel = ChannelOf(e);
        // The held test comes first, so Apply never sees a later event of a channel that is
        // already waiting.
        if (held.contains(channel) || !Apply(e)) {
            held.insert(channel);
            waiting_.push_back(e);
        }
    }
}

// The pointer is good only until touches_ next grows or shrinks.
InputState::TouchRecord* InputState::FindTouch(std::int64_t fingerId) {
    for (auto& r : touches_)
        if (r.touch.fingerId == fingerId) return &r;
    return nullptr;
}

bool InputState::Apply(const InputEvent& e) {
    switch (e.kind) {
        case Kind::TouchDown: {
            TouchRecord* r = FindTouch(e.id);
            // The finger lifted this frame and is down again; the new touch waits until the
            // finished record is gone.
            if (r && Finished(r->touch.phase)) return false;
            if (r) {  // a second down for a finger already down: only its position is news
                r->touch.position = e.position;
                if (r->touch.phase != TouchPhase::Began)
                    r->touch.phase = r->touch.position != r->frameStart ? TouchPhase::Moved : TouchPhase::Stationary;
                return true;
            }
            touches_.push_back({Touch{e.id, e.position, TouchPhase::Began}, e.position});
            return true;
        }
        case Kind::TouchMove: {
            TouchRecord* r = FindTouch(e.id);
            if (!r) return true;  // a finger we never saw go down
            if (Finished(r->touch.phase)) return false;
            r->touch.position = e.position;
            if (r->touch.phase != TouchPhase::Began)
                r->touch.phase = r->touch.position != r->frameStart ? TouchPhase::Moved : TouchPhase::Stationary;
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            TouchRecord* r = FindTouch(e.id);
            if (!r) return true;
            // A tap within one frame takes two: the first shows Began while the up waits, the
            // second has aged the touch to Stationary and turns it to Ended. The third removes it.
            if (r->touch.phase == TouchPhase::Began || Finished(r->touch.phase)) return false;
            r->touch.position = e.position;
            r->touch.phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
        case Kind::MouseMove: mousePosition_ = e.position; return true;
        case Kind::MouseDown: {
            if (!ValidButton(static_cast<int>(e.id))) return true;
            Button& b = buttons_[e.id];
            // Released earlier this frame, so the new press waits to keep both edges visible.
            if (b.up) return false;
            mousePosition_ = e.position;
            // A second down without an up between them is no new press.
            if (!b.held) b.held = b.down = true;
            return true;
        }
        case Kind::MouseUp: {
            if (!ValidButton(static_cast<int>(e.id))) return true;
            Button& b = buttons_[e.id];
            if (b.down) return false;
            mousePosition_ = e.position;
            if (b.held) {
                b.held = false;
                b.up = true;
            }
            return true;
        }
        case Kind::KeyDown:
            // Released this frame; pressing again has to wait, as for a button.
            if (keysUp_.contains(e.key)) return false;
            if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
            return true;
        case Kind::KeyUp:
            // Unlike a button's, a key's release does not wait: after a press and release in one
            // frame keysDown_ still reports the press, while keysHeld_ no longer has the key.
            if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
            return true;
    }
    return true;
}

const Touch& InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("touch " + std::to_string(index) + " asked for, " + std::to_string(touchCount()) +
                                " present");
    return touches_[static_cast<std::size_t>(index)].touch;
}

bool InputState::GetMouseButtonDown(int button) const { return ValidButton(button) && buttons_[button].down; }
bool InputState::GetMouseButton(int button) const { return ValidButton(button) && buttons_[button].held; }
bool InputState::GetMouseButtonUp(int button) const { return ValidButton(button) && buttons_[button].up; }
